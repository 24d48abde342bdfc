/*
 * Turns a saved record or a plain text into a byte string and back. Both forms start with a mark,
 * a version byte and a kind byte that tells read which one follows. No field is named in the
 * bytes, so write and readRecord must handle the same fields in the same order and widths. Reader
 * keeps its first error and returns zeros or empty values afterwards, which lets the code read on
 * and check once at the end.
 */
#include "shell/DeviceRecordForm.h"

#include "shell/UserSaveData.h"

#include <bit>
#include <cstdint>

namespace shell {

namespace {

constexpr unsigned char kText = 1;
constexpr unsigned char kRecord = 2;

class Writer {
public:
    void byte(unsigned char b) { out_.push_back(static_cast<char>(b)); }
    void u32(uint32_t v) {
        // Writes the lowest byte first on every machine: 258 becomes 2, 1, 0, 0.
        for (int i = 0; i < 4; ++i) byte(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
    }
    void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
    // The length in bytes goes first, so the text may contain zero bytes; "ab" takes six bytes in
    // all.
    void text(std::string_view s) {
        u32(static_cast<uint32_t>(s.size()));
        out_.append(s);
    }
    void slots(const UserSaveData::SlotMap& dic) {
        u32(static_cast<uint32_t>(dic.size()));
        for (const auto& [key, slot] : dic) {
            text(key);
            i32(slot);
        }
    }
    void header(unsigned char kind) {
        out_.append(DeviceRecordForm::kMagic);
        byte(DeviceRecordForm::kVersion);
        byte(kind);
    }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// A cursor over the bytes; the first failure is kept and every later read fails too.
class Reader {
public:
    explicit Reader(std::string_view bytes) : in_(bytes) {}
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    bool fail(const std::string& why) {
        if (ok()) error_ = why + " at byte " + std::to_string(at_);
        return false;
    }
    bool need(size_t n, const char* what) {
        if (!ok()) return false;
        // Compares with what is left instead of adding n to at_, which could overflow for a huge
        // length. The subtraction can't wrap, because at_ only advances after this check.
        if (in_.size() - at_ < n) return fail(std::string("truncated ") + what);
        return true;
    }
    unsigned char byte(const char* what) {
        if (!need(1, what)) return 0;
        return static_cast<unsigned char>(in_[at_++]);
    }
    uint32_t u32(const char* what) {
        if (!need(4, what)) return 0;
        uint32_t v = 0;
        // The cast to unsigned char keeps bytes of 0x80 and above from being sign-extended into
        // the higher bits.
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(in_[at_ + i])) << (8 * i);
        at_ += 4;
        return v;
    }
    int32_t i32(const char* what) { return static_cast<int32_t>(u32(what)); }
    bool flag(const char* what) {
        unsigned char b = byte(what);
        if (b > 1) fail(std::string(what) + " is neither 0 nor 1");
        return b == 1;
    }
    std::string text(const char* what) {
        uint32_t n = u32(what);
        if (!need(n, what)) return {};
        std::string s(in_.substr(at_, n));
        at_ += n;
        return s;
    }
    // A count of entries each at least `minSize` bytes long, checked against what is left.
    uint32_t count(size_t minSize, const char* what) {
        uint32_t n = u32(what);
        // Refuses an impossible count before any loop starts: with 40 bytes left and entries of at
        // least 8, a count of 6 fails. Dividing avoids the overflow that a product could have.
        if (ok() && n > (in_.size() - at_) / minSize) fail(std::string(what) + " counts more entries than bytes left");
        return ok() ? n : 0;
    }
    UserSaveData::SlotMap slots(const char* what) {
        UserSaveData::SlotMap dic;
        // The smallest entry is 8 bytes: a zero length for an empty key, then the slot number.
        uint32_t n = count(8, what);
        for (uint32_t i = 0; i < n && ok(); ++i) {
            std::string key = text(what);
            int32_t slot = i32(what);
            if (ok() && !dic.emplace(std::move(key), slot).second) fail(std::string(what) + " holds a key twice");
        }
        return dic;
    }
    std::string_view bytes(size_t n) {
        if (!need(n, "header")) return {};
        auto s = in_.substr(at_, n);
        at_ += n;
        return s;
    }

private:
    std::string_view in_;
    size_t at_ = 0;
    std::string error_;
};

std::shared_ptr<UserSaveData> readRecord(Reader& r) {
    auto rec = std::make_shared<UserSaveData>("", "", "", "");
    rec->uuid = r.text("uuid");
    rec->id = r.text("id");
    rec->pw = r.text("pw");
    rec->accessToken = r.text("access token");
    rec->invenItemIndexDic = r.slots("item slots");
    rec->invenMonIndexDic = r.slots("follower slots");
    if (r.flag("tower list mark")) {
        uint32_t n = r.count(4, "tower list");
        // Creates the list even when the count is 0, so an empty list and an absent one stay
        // distinct after a round trip.
        rec->towerPosList.emplace();
        for (uint32_t i = 0; i < n && r.ok(); ++i) rec->towerPosList->push_back(r.i32("tower list"));
    } else {
        rec->towerPosList.reset();
    }
    rec->isEffectSound = r.flag("effect switch");
    rec->isBgmSound = r.flag("music switch");
    rec->isPush = r.flag("push switch");
    // Copies the bit pattern, so the speed comes back exactly as it was written.
    rec->gameSpeed = std::bit_cast<float>(r.u32("game speed"));
    rec->systemLanguage = r.i32("language");
    return r.ok() ? rec : nullptr;
}

}  // namespace

std::string DeviceRecordForm::write(const UserSaveData& rec) {
    Writer w;
    w.header(kRecord);
    w.text(rec.uuid);
    w.text(rec.id);
    w.text(rec.pw);
    w.text(rec.accessToken);
    w.slots(rec.invenItemIndexDic);
    w.slots(rec.invenMonIndexDic);
    w.byte(rec.towerPosList ? 1 : 0);
    if (rec.towerPosList) {
        w.u32(static_cast<uint32_t>(rec.towerPosList->size()));
        for (int p : *rec.towerPosList) w.i32(p);
    }
    w.byte(rec.isEffectSound ? 1 : 0);
    w.byte(rec.isBgmSound ? 1 : 0);
    w.byte(rec.isPush ? 1 : 0);
    w.u32(std::bit_cast<uint32_t>(rec.gameSpeed));
    w.i32(rec.systemLanguage);
    return w.take();
}

std::string DeviceRecordForm::write(std::string_view text) {
    Writer w;
    w.header(kText);
    w.text(text);
    return w.take();
}

DeviceRecordForm::Decoded DeviceRecordForm::read(std::string_view bytes) {
    Reader r(bytes);
    Decoded out;
    // For input shorter than the mark, bytes has already failed, so the "truncated" error is kept
    // instead of this one.
    if (r.bytes(kMagic.size()) != kMagic) r.fail("not a stored value (no \"MVDR\" mark)");
    unsigned char version = r.byte("version");
    if (r.ok() && version != kVersion) r.fail("unknown version " + std::to_string(version));
    unsigned char kind = r.byte("kind");
    if (r.ok() && kind == kRecord) out.record = readRecord(r);
    else if (r.ok() && kind == kText) out.text = r.text("text");
    else if (r.ok()) r.fail("unknown kind " + std::to_string(kind));
    if (!r.ok()) {
        // A failed text read still leaves an empty string in out.text, so both results are cleared
        // and only the error remains.
        out.record.reset();
        out.text.reset();
        out.error = r.error();
    }
    return out;
}

}  // namespace shell
