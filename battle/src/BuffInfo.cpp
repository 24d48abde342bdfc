/*
 * Reads one buff's row from the sheet and fixes the moments it starts and ends. `read()` finds the
 * row, converts its cells and builds the effect before the info, so a missing sheet, row or
 * readable number yields null and a logged error, not a half-filled buff. The start time is also
 * part of the effect ID, which `Buff` renumbers when it is taken.
 */
#include "battle/BuffInfo.h"

#include "battle/BuffEffect.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "shell/AutoXmlParser.h"
#include "shell/CellNumber.h"

#include <optional>
#include <string_view>
#include <utility>

namespace battle {

namespace {

constexpr std::string_view kSheet = "buffextrardinary";

// Borrows the sheet store and must not outlive it; `read()` keeps it within its own call.
struct Row {
    const shell::AutoXmlParser& store;
    int row;
    const std::string& cell(std::string_view column) const { return store.getXmlAttributeIndexItem(kSheet, column, row); }
};

}  // namespace

std::unique_ptr<BuffInfo> BuffInfo::read(const std::string& buffIndex) {
    const shell::AutoXmlParser* store = shell::AutoXmlParser::Instance.get();
    // With no store the row is -1 as well, so both cases share the error below.
    int row = store ? store->sheetAttributeFind(kSheet, "iindex", buffIndex) : -1;
    if (row < 0) {
        ELOG_ERROR("buff {}: no row of that index in \"buffextrardinary\"; no buff is made", buffIndex);
        return nullptr;
    }
    Row r{*store, row};
    std::optional<int> lv = shell::CellNumber::toInt(r.cell("ilv"));
    std::optional<float> rate = shell::CellNumber::toFloat(r.cell("prate"));
    std::optional<int> seconds = shell::CellNumber::toInt(r.cell("itime"));
    std::optional<float> increase = shell::CellNumber::toFloat(r.cell("pincrease"));
    std::optional<float> rateIncrease = shell::CellNumber::toFloat(r.cell("prateincrease"));
    if (!lv || !rate || !seconds || !increase || !rateIncrease) {
        ELOG_ERROR("buff {}: its row in \"buffextrardinary\" has a number that cannot be read; no buff is made",
                   buffIndex);
        return nullptr;
    }
    auto effect = std::make_shared<const BuffEffect>(buffIndex, r.cell("iextrardinary"), *increase, *rateIncrease,
                                                     r.cell("ibeneficial") == "1");
    int64_t now = engine::World::current().clock().nowTicks();
    return std::make_unique<BuffInfo>(buffIndex, *lv, std::move(effect), *rate, now, *seconds);
}

// The duration is widened before the product: at ticks of 100 ns, 300 s come to 3,000,000,000,
// more than a 32-bit int holds.
BuffInfo::BuffInfo(std::string buffIndex, int lv, std::shared_ptr<const BuffEffect> effect, float effectrate,
                   int64_t startTime, int durationSeconds)
    : buffIndex_(std::move(buffIndex)),
      lv_(lv),
      effect_(std::move(effect)),
      effectrate_(effectrate),
      startTime_(startTime),
      endTime_(startTime + int64_t{durationSeconds} * kTicksPerSecond) {
    effectID_ = buffIndex_ + "_" + std::to_string(startTime_);
}

// Rebuilds the ID from its parts, so a later number replaces the earlier one: "12_500_2" becomes
// "12_500_3", not "12_500_2_3".
void BuffInfo::numberEffectID(int n) {
    effectID_ = buffIndex_ + "_" + std::to_string(startTime_) + "_" + std::to_string(n);
}

}  // namespace battle
