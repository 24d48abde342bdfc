/*
 * Picks a running draw event from the "gachaticket" sheet, shows its button with a countdown, and
 * plays the box opening and the prize. scan() chooses the row and hands it to offer(), which
 * starts the repeating countdown(). reply() stores the answer as text fields, which boxSequence()
 * later reads through showPrize(); closeBox() puts the box back. Chosen index, box type, close
 * time and reply fields are kept in MainUI, so scan() must have chosen an event before reply()
 * shows its box and records the draw.
 */
#include "EventOffer.h"

#include "HubParts.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/PublicPopup.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"
#include "shell/VelUI.h"
#include "territory/MainUI.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace territory {

using namespace hub;

namespace {

constexpr const char* kRewardInMail = "우편함으로 보상이 지급되었습니다.";
// Seconds between two looks at whether the box clip is still playing.
constexpr double kBoxPoll = 0.05;

std::string boxPart(const char* path) { return std::string(MainUI::kGachaBox) + path; }

}  // namespace

bool EventOffer::drawn(std::string_view index, const std::vector<std::string>& history) {
    auto number = engine::text::parseInt64(index);
    // An index that is no number matches nothing. Without the test of `number`, two unreadable
    // texts would compare equal as empty optionals.
    return std::any_of(history.begin(), history.end(),
                       [&](const std::string& h) { return number && engine::text::parseInt64(h) == number; });
}

void EventOffer::scan(MainUI& hub) {
    const auto* store = shell::AutoXmlParser::Instance.get();
    const auto& u = shell::UserData::userInfo;
    if (!store || !u) return;
    const int64_t now = shell::VelLib::getNowTime();
    auto sheet = store->xmlData.find("gachaticket");
    auto indexes = sheet == store->xmlData.end() ? nullptr : &sheet->second;
    auto column = indexes ? indexes->find("Igachaeventindex") : shell::Sheet::const_iterator();
    // A missing sheet or column gives 0 rows, so the loop is skipped and the default iterator
    // above is never read.
    const int rows = indexes && column != indexes->end() ? int(column->second.size()) : 0;
    for (int r = 0; r < rows; ++r) {
        auto cell = [&](const char* column) -> const std::string& {
            return store->getXmlAttributeIndexItem("gachaticket", column, r);
        };
        // A blank time passes over the row silently, while text that is no number is reported
        // below.
        if (cell("iopen").empty() || cell("iclose").empty()) continue;
        auto open = engine::text::parseInt64(cell("iopen")), close = engine::text::parseInt64(cell("iclose"));
        if (!open || !close) {
            ELOG_ERROR("content error: \"gachaticket\" row {} has an open or close time that is no number", r);
            continue;
        }
        // Both ends belong to the span: a row still counts at exactly its open and its close time.
        if (now < *open || now > *close) continue;
        hub.strSelectedGachaIndex = cell("Igachaeventindex");
        if (drawn(hub.strSelectedGachaIndex, u->presentGachaHistory)) continue;
        hub.strSelectedGachaBoxType = cell("gachaticket");
        offer(hub, *close, now);
        return;
    }
}

void EventOffer::offer(MainUI& hub, int64_t close, int64_t now) {
    engine::GameObject* button = child(hub, MainUI::kEventButton);
    setShown(button, true);
    static const std::pair<std::string_view, const char*> sprites[] = {
        {"1", "GiftBox_02"}, {"2", "GiftBox_01"}, {"3", "GiftBox_03"}};
    // A type outside "1" to "3" leaves the button with the sprite it had.
    for (auto [type, sprite] : sprites)
        if (type == hub.strSelectedGachaBoxType)
            if (auto* s = button ? button->getComponent<engine::ui::Sprite>() : nullptr) s->setSpriteName(sprite);
    hub.lEventGachaCloseTime = close;
    // Cancelling first keeps a repeated scan from running two countdowns. The direct call then
    // fills the text at once, as the repeat starts only a second later.
    hub.cancelInvoke("countdown");
    countdown(hub);
    if (hub.lEventGachaCloseTime > now) hub.invokeRepeating("countdown", 1, 1);
}

void EventOffer::countdownText(std::string& out, int64_t remaining) {
    auto two = [&out](int64_t v) {
        if (v < 10) out += '0';
        out += std::to_string(v);
    };
    // Seconds are dropped and hours do not wrap at 24: 5,430,000 ms gives "01:30" and 90,000,000
    // ms gives "25:00". During the last minute the text reads "00:00".
    out.clear();
    two(remaining / 3'600'000);
    out += ':';
    two((remaining % 3'600'000) / 60'000);
}

void EventOffer::countdown(MainUI& hub) {
    const int64_t remaining = hub.lEventGachaCloseTime - shell::VelLib::getNowTime();
    engine::GameObject* button = child(hub, MainUI::kEventButton);
    if (remaining > 0) {
        countdownText(hub.sb, remaining);
        auto* time = button ? button->transform()->find("Time") : nullptr;
        setLabel(time ? time->gameObject() : nullptr, hub.sb);
        return;
    }
    // Once the time is up the countdown ends its own repeat and takes the button away.
    hub.cancelInvoke("countdown");
    setShown(button, false);
}

void EventOffer::reply(MainUI& hub, const std::string& text) {
    engine::GameObject* box = child(hub, MainUI::kGachaBox);
    setShown(box, true);
    setShown(child(hub, boxPart("/Item/") + hub.strSelectedGachaBoxType), true);
    // Clearing first keeps fields of an earlier prize out of this one. If the reply cannot be read
    // the fields stay empty, and showPrize() then finds no type and opens nothing.
    hub.lastRecevedEventGachaDic.clear();
    std::string error;
    if (auto reply = engine::parseJson(text, &error); reply && reply->is_object()) {
        // Values that are not strings are kept as their JSON text, so the number 4 becomes "4" and
        // still matches the type tests in showPrize().
        for (auto& [key, value] : reply->items())
            hub.lastRecevedEventGachaDic[key] = value.is_string() ? value.get<std::string>() : value.dump();
    } else {
        ELOG_ERROR("the event draw's reply is no JSON object: {}", reply ? "another value" : error);
    }
    // This entry is what makes a later scan() pass over the event just drawn.
    if (shell::UserData::userInfo) shell::UserData::userInfo->presentGachaHistory.push_back(hub.strSelectedGachaIndex);
}

engine::Routine EventOffer::boxSequence(MainUI& hub) {
    engine::GameObject* box = child(hub, MainUI::kGachaBox);
    // Without an animation the polling loops end at once but the fixed waits remain, so the prize
    // still appears after about a second.
    auto* anim = box ? box->getComponent<engine::Animation>() : nullptr;
    while (anim && anim->isPlaying()) co_await engine::wait::seconds(kBoxPoll);
    if (shell::SoundManager::my) shell::SoundManager::my->effectSoundPlay("box_gacha");
    if (anim) anim->play("02");
    co_await engine::wait::seconds(1);
    while (anim && anim->isPlaying()) co_await engine::wait::seconds(kBoxPoll);
    if (auto* items = child(hub, boxPart("/Item")))
        for (int i = 0; i < 3 && i < items->transform()->childCount(); ++i)
            items->transform()->child(i)->gameObject()->setActive(false);
    showPrize(hub);
    co_await engine::wait::seconds(2);
    // The two filters change places two seconds after the prize. closeBox() swaps them back for
    // the next draw.
    setShown(child(hub, boxPart("/Filter2")), true);
    setShown(child(hub, boxPart("/Filter")), false);
}

void EventOffer::showPrize(const MainUI& hub) {
    auto field = [&hub](const char* key) -> std::string {
        auto it = hub.lastRecevedEventGachaDic.find(key);
        return it == hub.lastRecevedEventGachaDic.end() ? "" : it->second;
    };
    const std::string type = field("itemType");
    // A missing or unreadable index becomes 0.
    const int index = int(engine::text::parseInt64(field("itemIndex")).value_or(0));
    if (type == "0" || type == "1" || type == "2") {
        shell::PublicPopup::itemResultItem(std::make_shared<shell::Item>(index, 0.0f, 0));
        return;
    }
    if (type == "3") {
        shell::PublicPopup::monResultItem(std::make_shared<shell::Monster>(index, 0.0f, 0));
        return;
    }
    static const std::pair<std::string_view, std::pair<const char*, const char*>> cards[] = {
        {"4", {"DiaCard", "다이아 x"}},       {"5", {"GoldCard", "골드 x"}},   {"6", {"HonorCard", "명예포인트 x"}},
        {"7", {"TicketCard", "입장권 x"}}, {"8", {"PotionCard", "회복약 x"}}};
    for (auto& [t, card] : cards)
        if (t == type) {
            // Type "5" with an itemCount of "300" opens "GoldCard" with the gold text followed by
            // 300. Only these card types use the count, and a type found nowhere shows nothing.
            if (auto* vel = shell::VelUI::My()) vel->OpenEventGachaPopup(card.first, inCode(card.second) + field("itemCount"));
            return;
        }
}

void EventOffer::closeBox(MainUI& hub) {
    setShown(child(hub, boxPart("/Filter")), true);
    setShown(child(hub, boxPart("/Filter2")), false);
    setShown(child(hub, MainUI::kGachaBox), false);
    // showPrize() may have opened its window through either class, so both are closed.
    if (auto* popup = shell::PublicPopup::My()) popup->close();
    if (auto* vel = shell::VelUI::My()) vel->ClosePopup();
    okDialog(kRewardInMail);
}

}  // namespace territory
