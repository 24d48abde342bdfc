/*
 * Reads the save files back into the records in memory, replacing a list only after the whole file
 * has been turned into records. The single-file functions return the file's text and throw when it
 * is missing or malformed, except that tributes() first creates a missing file. stored() goes
 * through six files and handles such failures itself, so one bad file does not stop the rest.
 * Heroes must be in memory before followers, whose wearer is checked against them.
 */
#include "server/RecordReload.h"

#include "server/CLogicClients.h"
#include "server/MorvaneProgress.h"
#include "server/ServerErrors.h"
#include "engine/Log.h"
#include "engine/Json.h"

#include <algorithm>

namespace server {

using engine::Json;

namespace {
// Reads one file and builds its records with `build`; a file whose records cannot be built is
// kept aside so no later rewrite replaces what it holds.
template <class Build>
auto load(CLogicClients& s, const char* name, SaveFolder::Shape shape, Build build) {
    auto loaded = s.saves().readJson(name, shape);
    if (!loaded) throw FileFormatError(std::string(name) + " is missing");
    try {
        // Only a FileFormatError from `build` sets the file aside; a SheetError passes through
        // with the file left in place.
        return std::make_pair(std::move(loaded->text), build(*loaded->json));
    } catch (const FileFormatError& e) {
        s.saves().keepAside(name, e.what());
        throw FileFormatError(std::string(name) + ": " + e.what());
    }
}

template <class Record>
std::vector<Record> records(const Json& a) {
    std::vector<Record> out;
    out.reserve(a.size());
    for (auto& o : a) out.push_back(Record::fromJson(o));
    return out;
}

// Loads one file when it is there; `forget` empties its records when it is missing or unloadable.
template <class Load, class Forget>
void loadIfStored(CLogicClients& s, const char* name, Load loadRecords, Forget forget) {
    if (!s.readStringFromFile(name)) return forget();
    try {
        loadRecords();
        return;
    } catch (const FileFormatError& e) {
        ELOG_ERROR("the stored records of {} are not read: {}", name, e.what());
    } catch (const SheetError& e) {
        ELOG_ERROR("the stored records of {} are not read: {}", name, e.what());
    }
    forget();
}

bool wornBy(const CLogicClients& s, const DefinedUserfollow& f) {
    // useHeroIndex serves as a position in heroinfo: with two heroes loaded, 2 is out of range and
    // counts as not worn.
    if (f.useHeroIndex < 0 || static_cast<size_t>(f.useHeroIndex) >= s.heroinfo.size()) return false;
    auto& slots = s.heroinfo[static_cast<size_t>(f.useHeroIndex)].equipFollowerInfo;
    return std::find(slots.begin(), slots.end(), f.f_key) != slots.end();
}
}  // namespace

std::string RecordReload::user(CLogicClients& s) {
    auto [text, record] = load(s, savefile::User, SaveFolder::Shape::Object, [&](const Json& o) {
        // Loading into a copy keeps userinfo whole should `load` throw halfway.
        DefinedUserInfo next = s.userinfo;
        next.load(o);
        return next;
    });
    s.userinfo = std::move(record);
    return text;
}

std::string RecordReload::heroes(CLogicClients& s) {
    auto [text, list] = load(s, savefile::Hero, SaveFolder::Shape::Array, records<DefinedUserHero>);
    s.heroinfo = std::move(list);
    return text;
}

std::string RecordReload::items(CLogicClients& s) {
    auto [text, list] = load(s, savefile::Item, SaveFolder::Shape::Array, records<DefinedUserItem>);
    s.itemInfo = std::move(list);
    return text;
}

std::string RecordReload::followers(CLogicClients& s) {
    auto [text, list] = load(s, savefile::Follower, SaveFolder::Shape::Array, [&](const Json& a) {
        auto out = records<DefinedUserfollow>(a);
        // The hero's slots decide who wears a follower. Only the record in memory is corrected;
        // the returned text is still what the file holds.
        for (auto& f : out)
            if (f.useHeroIndex != -1 && !wornBy(s, f)) f.useHeroIndex = -1;
        return out;
    });
    s.followinfo = std::move(list);
    return text;
}

std::string RecordReload::tributes(CLogicClients& s) {
    // A file that cannot be loaded is kept aside by `load`, and then counts as missing.
    for (int attempt = 0;; ++attempt) {
        // A bad file thus takes two passes: the first fails, the second writes a fresh list here
        // and loads it. A failure on that pass goes to the caller.
        if (!s.saves().readJson(savefile::Tribute, SaveFolder::Shape::Array)) s.WriteTributeList();
        try {
            auto [text, list] = load(s, savefile::Tribute, SaveFolder::Shape::Array, records<tributeStage>);
            s.tributeInfo = std::move(list);
            ELOG_INFO("CLogicClients 562 returnstrings:{}", text);
            return text;
        } catch (const FileFormatError&) {
            if (attempt > 0) throw;
        }
    }
}

void RecordReload::stored(CLogicClients& s) {
    using Shape = SaveFolder::Shape;
    // Nothing is emptied for the user: when the file is missing or bad, userinfo is not reset,
    // unlike the lists below.
    loadIfStored(s, savefile::User, [&] { user(s); }, [] {});
    loadIfStored(s, savefile::Hero, [&] { heroes(s); }, [&] { s.heroinfo.clear(); });
    loadIfStored(s, savefile::Item, [&] { items(s); }, [&] { s.itemInfo.clear(); });
    // After the heroes: a follower's wearer must list it.
    loadIfStored(s, savefile::Follower, [&] { followers(s); }, [&] { s.followinfo.clear(); });
    loadIfStored(s, savefile::Morvane, [&] { MorvaneProgress::load(s); }, [&] { s.morvaneinfo.clear(); });
    // Calls load directly instead of tributes(), which would create a missing file; here a missing
    // file just means an empty list.
    loadIfStored(
        s, savefile::Tribute,
        [&] { s.tributeInfo = load(s, savefile::Tribute, Shape::Array, records<tributeStage>).second; },
        [&] { s.tributeInfo.clear(); });
}

}  // namespace server
