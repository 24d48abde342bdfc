/*
 * Runs the gold mine screen, with one line object for each mine record of the player. Enabling it
 * requests the mine data; the answer leads to buildLines(), which fills listMineLines, starts the
 * repeating UpdateLineData() and lets CreateMiners() place the models. Methods often edit a copy
 * of a STMineLine and store it with writeBack(), but copies share one shell::Mine, so changes to
 * miners and storage level count at once. Line indexes start at 0, object names at 1.
 * nGoldEffectLine and nCartExtentionEffectLine name the line whose effect is running, with -1 for
 * none.
 */
#include "territory/Gold.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RandomStream.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "server/VelRequests.h"
#include "shell/AutoXmlParser.h"
#include "shell/DelegateWizard.h"
#include "shell/LanguageMgr.h"
#include "shell/Mine.h"
#include "shell/ModelCopy.h"
#include "shell/Monster.h"
#include "shell/PublicPopup.h"
#include "shell/ResourcesName.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"
#include "territory/GoldMineCameraControl.h"
#include "territory/GoldMinePopup.h"
#include "territory/GoldMineUI.h"

#include <algorithm>
#include <exception>

namespace territory {

namespace {

// A collect shows at most this many coins; its text shows the whole amount.
constexpr int kMaxCoins = 20;
// Seconds between two coins; a full 20 coins keep the collect effect going for 2 seconds.
constexpr double kCoinStep = 0.1;
constexpr double kToastSeconds = 1;
// Time GoldCartExtentionEnd() gives the growing clip before it raises the level and swaps the
// cart.
constexpr double kCartClipSeconds = 2;
// Component names handed to ModelCopy::makeWithout(), so that the copied miner model comes without
// them.
constexpr const char* kMinerParts[] = {"CharBattle", "StateMachineBehaviour", "NavMeshAgent"};

std::string inCode(const char* text) { return shell::LanguageMgr::Instance().getInCodeLanguageString(text); }

std::string cell(const char* sheet, const char* keyColumn, const std::string& key, const char* column) {
    auto* store = shell::AutoXmlParser::Instance.get();
    // Without a table store the result is empty text, which callers that parse it treat like a
    // missing number.
    return store ? store->getAttributeFind(sheet, keyColumn, key, column) : std::string();
}

std::string mineCell(int level, const char* column) { return cell("minebuild", "ilevel", std::to_string(level), column); }
std::string followerCell(int dataIndex, const char* column) { return cell("follower", "idataindex", std::to_string(dataIndex), column); }

std::string lineName(int number) { return inCode("생산 ") + std::to_string(number) + inCode("라인"); }

void setText(engine::Transform* t, const std::string& text) {
    // A null transform or one without a label is passed over, so callers can hand in the result of
    // find() untested.
    if (auto* label = t ? t->gameObject()->getComponent<engine::ui::Label>() : nullptr) label->setText(text);
}

void setFill(engine::Transform* t, float fill) {
    if (auto* sprite = t ? t->gameObject()->getComponent<engine::ui::Sprite>() : nullptr) sprite->setFillAmount(fill);
}

void setShown(engine::Transform* t, bool on) {
    if (t) t->gameObject()->setActive(on);
}

// A reply value as a whole number: a JSON number or the decimal text of one.
std::optional<int64_t> replyNumber(const engine::Json& reply, const char* key) {
    // Tested before the lookup, since the const access below needs a key that exists. Callers
    // choose their own fallback for the empty result.
    if (!reply.is_object() || !reply.contains(key)) return std::nullopt;
    const engine::Json& v = reply[key];
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_string()) return engine::text::parseInt64(v.get<std::string>());
    return std::nullopt;
}

// Pads to two digits: 1 gives "Coin01" and 12 gives "Coin12". Number 1 is the coin GoldGet()
// copies the others from.
std::string coinName(int i) { return (i < 10 ? "Coin0" : "Coin") + std::to_string(i); }

// An index of -1 marks a free slot, so {7, -1, 3, -1, -1} counts as 2 miners.
int minerCount(const shell::Mine& mine) {
    return static_cast<int>(std::count_if(mine.equipFollowerIndexs.begin(), mine.equipFollowerIndexs.end(), [](int i) { return i != -1; }));
}

// Pads both lists with free slots up to kSlots and leaves longer ones alone. The miner routines
// index equipFollowerIndexs by slot without a size test and rely on this.
void fillSlots(shell::Mine& mine) {
    if (mine.equipFollowerList.size() < shell::Mine::kSlots) mine.equipFollowerList.resize(shell::Mine::kSlots, "");
    if (mine.equipFollowerIndexs.size() < shell::Mine::kSlots) mine.equipFollowerIndexs.resize(shell::Mine::kSlots, -1);
}

}  // namespace

Gold::STMineLine::STMineLine(std::string lineName) : strLineName(std::move(lineName)) {}

// The count is derived from the mine's slots and goes stale when they change, so it has to be
// reset after each change and before drawing.
void Gold::STMineLine::ResetActiveFollowerCount() { nActiveFollowerCount = mine ? minerCount(*mine) : 0; }

void Gold::describe(engine::TypeInfo<Gold>& t) {
    t.base<engine::Behaviour>();
    t.field("addIcons", &Gold::addIcons);
    // invokeRepeating() refers to this method by the same text, so a rename has to change both.
    t.method("UpdateLineData", &Gold::UpdateLineData);
    t.method("touchItem", &Gold::touchItem);
    t.method("PopupButtonTouch", &Gold::PopupButtonTouch);
    t.method("ExtendButtonTouch", &Gold::ExtendButtonTouch);
    t.method("ExtendButtonTouchYes", &Gold::ExtendButtonTouchYes);
    t.method("GoldCartExtention", &Gold::GoldCartExtention);
    t.method("touchLineExtentionIcon", &Gold::touchLineExtentionIcon);
    t.method("LineExtentionPopupYes", &Gold::LineExtentionPopupYes);
    t.method("addIcon", &Gold::addIcon);
    t.method("ReOpenPopup", &Gold::ReOpenPopup);
    t.method("DeActiveLineAnimation", &Gold::DeActiveLineAnimation);
    t.method("OnRelease", &Gold::OnRelease);
    t.routine("CreateMiners", &Gold::CreateMiners);
    t.routine("ActiveLineAnimation", &Gold::ActiveLineAnimation);
    t.routine("ToastClose", &Gold::ToastClose);
}

engine::Transform* Gold::underRoot(const std::string& path) const {
    // Searches by name when the kept scene ref is empty. Paths passed in are relative to
    // "GameScene".
    engine::GameObject* root = gameScene ? gameScene.get() : engine::GameObject::find("GameScene");
    return root ? root->transform()->find(path) : nullptr;
}

engine::GameObject* Gold::lineObject(int line) const {
    engine::Transform* t = transform()->find(kLinePrefix + std::to_string(line + 1));
    return t ? t->gameObject() : nullptr;
}

engine::Transform* Gold::lineChild(int line, const std::string& path) const {
    engine::GameObject* obj = lineObject(line);
    return obj ? obj->transform()->find(path) : nullptr;
}

// Finds the line a touched object belongs to by climbing `levels` parents and reading the number
// in that ancestor's name. "Cart" and "House" lie one level below the line, their buttons two. The
// result is empty when the climb leaves the tree or the name does not fit.
std::optional<int> Gold::lineOf(engine::GameObject* obj, int levels) const {
    engine::Transform* t = obj ? obj->transform() : nullptr;
    for (int i = 0; i < levels && t; ++i) t = t->parent();
    if (!t) return std::nullopt;
    const std::string& name = t->gameObject()->name();
    const std::string prefix = kLinePrefix;
    // With start position 0, rfind() only tests whether the name begins with the prefix.
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    const auto number = engine::text::parseInt(name.substr(prefix.size()));
    // The scene may hold a line object for which no record was loaded, so the number is checked
    // against the list too. A name ending in 3 gives index 2 when at least three lines exist.
    if (!number || *number < 1 || *number > static_cast<int>(listMineLines.size())) {
        ELOG_INFO("gold mine: \"{}\" has no line record; the touch does nothing", name);
        return std::nullopt;
    }
    return *number - 1;
}

void Gold::showOk(const char* text) const { shell::PublicPopup::okPopupOpen(inCode(text)); }

double Gold::randomWait() { return engine::Random::stream(kRandomStream).range(0.5f, 2.0f); }

void Gold::writeBack(const STMineLine& line) {
    // Changes made to a copied line last only once they pass through here. The copy's own nLine
    // picks the entry, and a number out of range is dropped silently.
    if (line.nLine >= 0 && line.nLine < static_cast<int>(listMineLines.size())) listMineLines[static_cast<size_t>(line.nLine)] = line;
}

// --- Opening and the line build -------------------------------------------------------------

namespace {
// The screen enabled last, for callers that hold no reference to one.
engine::Ref<Gold> openScreen;
}  // namespace

Gold* Gold::screen() { return openScreen.get(); }

void Gold::onEnable() {
    goldMine = engine::Ref<Gold>(this);
    openScreen = goldMine;
    gameScene = engine::Ref<engine::GameObject>(engine::GameObject::find("GameScene"));
    RequestMineInfo();
    auto* store = shell::AutoXmlParser::Instance.get();
    // The number of level entries serves as the highest storage level, where ExtendButtonTouch()
    // refuses. Without a table it is 0, which any level from 0 up already reaches.
    nMaxStorageLevel = store ? static_cast<int>(store->getSheetAttributeList("minebuild", "ilevel").size()) : 0;
}

void Gold::start() {
    // A failure while closing other windows is only logged, so the mine's own UI still gets shown.
    try {
        shell::DelegateWizard::uiAllWindowClose();
    } catch (const std::exception& e) {
        ELOG_ERROR("gold mine: closing the windows failed: {}", e.what());
    }
    setShown(underRoot("UI Root/MainUI"), false);
    engine::Transform* ui = underRoot(mineUIPath());
    setShown(ui, true);
    setShown(ui ? ui->find("BackButton") : nullptr, true);
    engine::Transform* bar = underRoot(kResourceBar);
    setShown(bar, true);
    if (bar) {
        using shell::ResourcesName;
        setText(bar->find("ResourceTap/Gold/GLabel"), shell::VelLib::getResourceString(ResourcesName::gold));
        setText(bar->find("ResourceTap/Honor/FLabel"), shell::VelLib::getResourceString(ResourcesName::famePoind));
        setText(bar->find("ResourceTap/Dia/DLabel"), shell::VelLib::getResourceString(ResourcesName::diamond));
        setText(bar->find("ResourceTap/Ticket/Label"), shell::VelLib::getResourceString(ResourcesName::plunderTicket));
    }
    goldMineUI = engine::Ref<GoldMineUI>(ui ? ui->gameObject()->getComponent<GoldMineUI>() : nullptr);
    engine::Transform* popup = underRoot(popupPath());
    // May stay empty if the popup is not found here; ReOpenPopup() looks for it again.
    goldMinePopup = engine::Ref<GoldMinePopup>(popup ? popup->gameObject()->getComponent<GoldMinePopup>() : nullptr);
}

void Gold::RequestMineInfo() {
    // The answer can arrive after the screen is gone, so the callback holds a ref and tests it
    // instead of using a bare `this`.
    engine::Ref<Gold> self(this);
    shell::UserData::restClientApiMineLoad(shell::CustomDelegate([self] {
                                               if (self) self->buildLines();
                                           }),
                                           shell::CustomDelegate());
}

void Gold::buildLines() {
    listMineLines.clear();
    if (!shell::AutoXmlParser::Instance) {
        ELOG_INFO("gold mine: no table store; no line is built");
        return;
    }
    engine::Transform* first = transform()->find(kLinePrefix + std::string("1"));
    if (!first) {
        ELOG_ERROR("content error: \"{}\" has no line \"{}1\"", gameObject()->name(), kLinePrefix);
        return;
    }
    auto* user = shell::UserData::userInfo.get();
    const size_t count = user ? user->mineList.size() : 0;
    for (size_t k = 0; k < count; ++k) {
        const auto& record = user->mineList[k];
        if (!record) continue;
        fillSlots(*record);
        const int n = static_cast<int>(listMineLines.size());
        STMineLine line(lineName(n + 1));
        line.mine = record;
        engine::Transform* obj = transform()->find(kLinePrefix + std::to_string(n + 1));
        if (!obj) {
            obj = world().instantiate(*first->gameObject(), transform())->transform();
            obj->setParent(transform(), false);
            obj->setLocalScale(first->localScale());
            obj->setLocalRotation(first->localRotation());
            obj->setLocalPosition(first->localPosition() + engine::Vec3{0, 0, -kLineStep * static_cast<float>(n)});
            // lineObject() and lineOf() find lines by this name, so a clone must follow the
            // pattern.
            obj->gameObject()->setName(kLinePrefix + std::to_string(n + 1));
        }
        line.ResetActiveFollowerCount();
        line.isActive = line.nActiveFollowerCount > 0;
        line.strLineObjName = obj->gameObject()->name();
        line.nLine = n;
        // A gatherTime of 0 means that no start is set. It is kept as -1, for which getNowGold()
        // answers "0".
        line.nMineStartTime = record->gatherTime == 0 ? -1 : record->gatherTime;
        listMineLines.push_back(line);
    }
    const float lines = static_cast<float>(listMineLines.size());
    if (engine::Transform* end = transform()->find(kEndPiece))
        end->setLocalPosition(first->localPosition() + engine::Vec3{0, 0, -kLineStep * lines});
    if (engine::Transform* camera = transform()->find("Camera"))
        if (auto* control = camera->gameObject()->getComponent<GoldMineCameraControl>()) control->DragLimit((lines - 2) * kLineStep);
    linesBuilt();
    // Needs the finished list. This call draws the lines right away, and the repeat below then
    // redraws them each second.
    UpdateLineData();
    invokeRepeating("UpdateLineData", 0, 1);
    startRoutine("CreateMiners", CreateMiners());
}

// --- Production and drawing -----------------------------------------------------------------

std::string Gold::getNowGold(const STMineLine& line) const {
    // The answer is the raw production as text, not limited by the storage; storedGold() applies
    // that limit. Callers compare it with "0" to learn whether a line has produced anything.
    if (!line.mine) return "0";
    int64_t rate = 0;
    for (int index : line.mine->equipFollowerIndexs) {
        if (index == -1) continue;
        // A follower without a readable ability adds nothing. It is reported once only, as this
        // runs for each line on every redraw.
        const auto ability = engine::text::parseInt64(followerCell(index, "itypeability"));
        if (ability) rate += *ability;
        else if (reportedFollowers_.insert(index).second)
            ELOG_ERROR("content error: follower {} has no whole \"itypeability\"; it mines nothing", index);
    }
    // A line that has no start time yet produces nothing until one is set.
    if (line.nMineStartTime <= 0) return "0";
    // Only full minutes count. Two miners with abilities 30 and 20 give a rate of 50; after
    // 470,000 ms, 7 minutes are complete and the result is 350.
    const int64_t minutes = (shell::VelLib::getNowTime() - line.nMineStartTime) / 60000;
    return std::to_string(rate * minutes);
}

// Gives the storage limit for the mine's level, or nothing when the table has no number.
// insert().second is true just the first time, so a bad level is logged once and not on every
// redraw.
std::optional<int64_t> Gold::capacity(const STMineLine& line) {
    const int level = line.mine ? line.mine->storageLevel : 0;
    const auto supply = engine::text::parseInt64(mineCell(level, "ivisiblesupply"));
    if (!supply) {
        if (reportedLevels_.insert(level).second)
            ELOG_ERROR("content error: sheet \"minebuild\" has no \"ivisiblesupply\" for storage level {}; the line shows 0/0", level);
        return std::nullopt;
    }
    return *supply;
}

int64_t Gold::storedGold(const STMineLine& line) {
    const int64_t cap = capacity(line).value_or(0);
    const int64_t gold = engine::text::parseInt64(getNowGold(line)).value_or(0);
    // Keeps the result between 0 and the capacity: 350 produced with room for 300 gives 300. A
    // start time ahead of the clock would make the product negative and is lifted to 0, and an
    // unknown capacity also gives 0.
    return std::max<int64_t>(std::min(gold, cap), 0);
}

void Gold::setLineGuage(const STMineLine& line) {
    engine::GameObject* obj = lineObject(line.nLine);
    if (!obj) return;
    engine::Transform* minerLabel = obj->transform()->find("MinerGuage/Label");
    engine::Transform* minerBar = obj->transform()->find("MinerGuage/GuageBar");
    engine::Transform* goldLabel = obj->transform()->find("GoldGuage/Label");
    engine::Transform* goldBar = obj->transform()->find("GoldGuage/GuageBar");
    const std::optional<int64_t> cap = capacity(line);
    const std::string capText = std::to_string(cap.value_or(0));
    // Taken from the line passed in, so the caller must have reset the count beforehand, as
    // UpdateLineData() does.
    const int n = line.nActiveFollowerCount;
    if (n == 0) {
        if (minerLabel && minerLabel->gameObject()->activeInHierarchy()) setText(minerLabel, "0/5");
        if (minerBar && minerBar->gameObject()->activeInHierarchy()) setFill(minerBar, 0);
        setText(goldLabel, "0/" + capText);
        setFill(goldBar, 0);
        return;
    }
    const int64_t stored = storedGold(line);
    setText(minerLabel, std::to_string(n) + "/5");
    // With five places each miner fills a fifth of the bar, so 3 miners give 0.6.
    setFill(minerBar, static_cast<float>(n) * 0.2f);
    setText(goldLabel, std::to_string(stored) + "/" + capText);
    // The test guards the division: a capacity of 0 or an unknown one leaves the bar empty. 150
    // stored of 600 fills it to 0.25.
    setFill(goldBar, cap && *cap > 0 ? static_cast<float>(static_cast<double>(stored) / static_cast<double>(*cap)) : 0.0f);
}

// Shows the one cart model that fits the storage level and, inside it, the one load child that
// fits how full the storage is.
void Gold::setLineCart(const STMineLine& line) {
    engine::Transform* cart = lineChild(line.nLine, "Cart");
    if (!cart || !line.mine) return;
    // Levels above 9 share the last model, so level 12 shows "OM Mine Cart_9".
    const std::string wanted = "OM Mine Cart_" + std::to_string(std::min(line.mine->storageLevel, 9));
    engine::Transform* shown = nullptr;
    for (int i = 0; i < cart->childCount(); ++i) {
        engine::Transform* c = cart->child(i);
        // The cart also holds children that are no cart model, such as the "Extention" button.
        // Those keep their state.
        if (c->gameObject()->name().find("OM Mine Cart_") == std::string::npos) continue;
        const bool match = c->gameObject()->name() == wanted;
        c->gameObject()->setActive(match);
        if (match) shown = c;
    }
    if (!shown) return;
    // All loads go off first, so that the one picked below is the only one left showing.
    for (int i = 0; i < shown->childCount(); ++i) shown->child(i)->gameObject()->setActive(false);
    const std::optional<int64_t> cap = capacity(line);
    const double r = cap && *cap > 0 ? static_cast<double>(storedGold(line)) / static_cast<double>(*cap) : 0.0;
    // Index of the load child: 0 for empty, 1 up to a third, 2 up to 0.7 and 3 above that. 150 of
    // 600 is 0.25 and picks child 1.
    int load = 0;
    if (r >= 1) {
        load = 3;
        // A full cart stops its line's animation. isActive is cleared in the list, so the next
        // redraw does not stop it again; GoldGet() turns the line back on.
        if (line.isActive) {
            DeActiveLineAnimation(line.nLine);
            // `line` is const here, so the change goes through a copy of its own.
            STMineLine full = line;
            full.isActive = false;
            writeBack(full);
        }
    } else if (r > 0.7) {
        load = 3;
    } else if (r > 0.33) {
        load = 2;
    } else if (r > 0.00001) {
        load = 1;
    }
    // A cart model with too few children shows no load at all.
    if (load < shown->childCount()) shown->child(load)->gameObject()->setActive(true);
}

void Gold::setLineButtons(const STMineLine& line) {
    // Extending the cart and opening the popup by button are offered only while the line has
    // produced nothing. The touch methods test this again, because the buttons follow production
    // only once a second.
    const bool empty = engine::text::parseInt64(getNowGold(line)).value_or(0) <= 0;
    setShown(lineChild(line.nLine, "Cart/Extention"), empty);
    setShown(lineChild(line.nLine, "House/Popup"), empty);
}

void Gold::UpdateLineData() {
    for (size_t i = 0; i < listMineLines.size(); ++i) {
        // A copy that is not stored afterwards: setLineCart() may already have cleared isActive in
        // the list, and writing this older copy back would undo that.
        STMineLine line = listMineLines[i];
        line.ResetActiveFollowerCount();
        setLineGuage(line);
        setLineCart(line);
        setLineButtons(line);
    }
}

// Ends the repeating redraw that buildLines() started.
void Gold::OnRelease() { cancelInvoke(); }

// --- Miners and the line animation ----------------------------------------------------------

engine::Routine Gold::ActiveLineAnimation(int k) {
    engine::GameObject* obj = lineObject(k);
    engine::Transform* slots = obj ? obj->transform()->find("Character") : nullptr;
    const int count = slots ? slots->childCount() : 0;
    for (int i = 0; i < count; ++i) {
        // A random pause of 0.5 to 2 seconds before each slot keeps the miners from moving in
        // step.
        co_await engine::wait::seconds(randomWait());
        // The line can change or vanish during the wait, so its objects are looked up again
        // instead of reusing the old pointers.
        obj = lineObject(k);
        slots = obj ? obj->transform()->find("Character") : nullptr;
        if (!slots || i >= slots->childCount()) co_return;
        engine::Transform* slot = slots->child(i);
        // A slot without a miner stays hidden and still.
        if (!slot->gameObject()->activeInHierarchy()) continue;
        if (auto* clips = slot->gameObject()->getComponent<engine::Animation>()) clips->play("2");
        // "36" is the clip PlayMinerAnimation() also starts; DeActiveLineAnimation() puts "01" in
        // its place.
        if (slot->childCount() > 0)
            for (auto* model : slot->child(0)->gameObject()->getComponentsInChildren<engine::Animation>(true)) model->play("36");
    }
}

// Halts a line at once, without the pauses used to start one. It does not touch isActive; keeping
// that in step is up to the caller.
void Gold::DeActiveLineAnimation(int k) {
    engine::Transform* slots = lineChild(k, "Character");
    if (!slots) return;
    for (int i = 0; i < slots->childCount(); ++i) {
        engine::Transform* slot = slots->child(i);
        if (!slot->gameObject()->activeInHierarchy()) continue;
        if (auto* clips = slot->gameObject()->getComponent<engine::Animation>()) clips->stop();
        if (slot->childCount() == 0) continue;
        for (auto* model : slot->child(0)->gameObject()->getComponentsInChildren<engine::Animation>(true)) {
            model->stop();
            model->play("01");
        }
    }
}

engine::Routine Gold::CreateMiners() {
    // Slots form the outer loop, so the lines fill side by side: each active line gets its turn
    // for slot 1 before slot 2 begins anywhere.
    for (int s = 1; s <= shell::Mine::kSlots; ++s) {
        for (size_t k = 0; k < listMineLines.size(); ++k) {
            if (!listMineLines[k].isActive || !listMineLines[k].mine) continue;
            if (listMineLines[k].mine->equipFollowerIndexs[static_cast<size_t>(s - 1)] == -1) continue;
            co_await engine::wait::seconds(randomWait());
            // Other code may run during the wait. The list is tested again and the slot read anew
            // below, so a miner released meanwhile is not placed.
            if (k >= listMineLines.size() || !listMineLines[k].mine) continue;
            const int index = listMineLines[k].mine->equipFollowerIndexs[static_cast<size_t>(s - 1)];
            engine::GameObject* obj = lineObject(static_cast<int>(k));
            if (index == -1 || !obj) continue;
            setShown(obj->transform()->find("Character/" + std::to_string(s)), true);
            // The follower's "iimageindex" cell is used directly as the name of the model to copy.
            CreateMiner(obj, s, followerCell(index, "iimageindex"));
        }
    }
    // Runs after all waits, so it also catches lines whose cart filled up while miners were still
    // being placed and started.
    for (const STMineLine& line : listMineLines)
        if (!line.isActive) DeActiveLineAnimation(line.nLine);
}

// Takes the line by value because the routine outlives the method that started it; a reference
// would dangle after the first wait. The slots are still current, as the copy points to the same
// mine.
engine::Routine Gold::CreateLineMiners(STMineLine line) {
    for (int s = 1; s <= shell::Mine::kSlots && line.mine; ++s) {
        if (line.mine->equipFollowerIndexs[static_cast<size_t>(s - 1)] == -1) continue;
        co_await engine::wait::seconds(randomWait());
        const int index = line.mine->equipFollowerIndexs[static_cast<size_t>(s - 1)];
        engine::GameObject* obj = lineObject(line.nLine);
        if (index == -1 || !obj) continue;
        setShown(obj->transform()->find("Character/" + std::to_string(s)), true);
        CreateMiner(obj, s, followerCell(index, "iimageindex"));
    }
}

void Gold::CreateMiner(engine::GameObject* lineObj, int slot, const std::string& templateName) {
    engine::Transform* holder = lineObj ? lineObj->transform()->find("Character/" + std::to_string(slot) + "/1") : nullptr;
    if (!holder) {
        ELOG_ERROR("content error: the line \"{}\" has no miner holder \"Character/{}/1\"", lineObj ? lineObj->name() : "", slot);
        return;
    }
    // A holder with an active model is left alone. CreateMiners() and CreateLineMiners() can
    // therefore both reach a slot without placing two miners on it.
    if (holder->childCount() > 0 && holder->child(0)->gameObject()->activeSelf()) return;
    engine::GameObject* model = shell::ModelCopy::makeWithout(world(), templateName, kMinerParts);
    if (!model) return;
    model->transform()->setParent(holder, false);
    model->setName(templateName);
    model->transform()->setLocalPosition({0, 0, 0});
    model->transform()->setLocalScale({0.5f, 0.5f, 0.5f});
    model->transform()->setLocalRotation(engine::Quat());
    // The test at the top looks at this flag, so only an active model counts as already placed.
    model->setActive(true);
    ELOG_INFO("gold mine: miner model {} placed on {}, slot {}", templateName, lineObj->name(), slot);
    // Passed as a ref, since DeleteMiner() may destroy the model before the routine's short wait
    // is over.
    startRoutine("PlayMinerAnimation", PlayMinerAnimation(engine::Ref<engine::GameObject>(model)));
}

engine::Routine Gold::PlayMinerAnimation(engine::Ref<engine::GameObject> model) {
    co_await engine::wait::seconds(0.01);
    if (!model) co_return;
    if (auto* clips = model->getComponentInChildren<engine::Animation>(true)) clips->play("36");
}

void Gold::DeleteMiner(engine::GameObject* lineObj, int slot) {
    engine::Transform* holder = lineObj ? lineObj->transform()->find("Character/" + std::to_string(slot) + "/1") : nullptr;
    if (!holder) return;
    while (holder->childCount() > 0) {
        engine::Transform* model = holder->child(0);
        // Detaching lowers childCount right away. The loop depends on that to end, whatever moment
        // the destroy takes effect.
        model->setParent(nullptr);
        world().destroy(model->gameObject());
    }
}

// --- Collecting -----------------------------------------------------------------------------

void Gold::touchItem(engine::GameObject* obj) {
    if (!obj) return;
    // The object's name decides: "Cart" collects, "House" opens the popup for the line, and other
    // names do nothing.
    if (obj->name() == "Cart") {
        // One collect effect at a time for the whole screen; while coins of any line still appear,
        // a touch on a cart is ignored.
        if (nGoldEffectLine != -1) return;
        const auto k = lineOf(obj, 1);
        if (!k) return;
        engine::Ref<Gold> self(this);
        const int line = *k;
        server::VelRequests::RequestGoldGet(line, [self, line](int, const engine::Json& reply) {
            if (self) self->GoldGet(line, reply);
        });
        // No server rule collects yet, so the request never answers.
        ELOG_INFO("gold mine: the collect of line {} waits for a server rule", line + 1);
        showOk(kNotReady);
        return;
    }
    if (obj->name() == "House") {
        const auto k = lineOf(obj, 1);
        if (k) ReOpenPopup(*k);
    }
}

// Takes the reply to a collect: resets the line's start time and gold gauge, starts the coins and
// wakes the line if it had stopped. The index is checked again because the list may have been
// rebuilt since the request.
void Gold::GoldGet(int k, const engine::Json& reply) {
    if (k < 0 || k >= static_cast<int>(listMineLines.size())) {
        ELOG_ERROR("gold mine: a collect reply for line {}, which is not there", k);
        return;
    }
    const int64_t gathered = replyNumber(reply, "gatherGold").value_or(0);
    // Nothing gathered, or no readable amount, leaves the line as it is and only shows the toast.
    // A toast still on screen is not started twice.
    if (gathered <= 0) {
        engine::Transform* toast = underRoot(std::string(mineUIPath()) + "/Toast");
        if (toast && !toast->gameObject()->activeSelf()) {
            toast->gameObject()->setActive(true);
            startRoutine("ToastClose", ToastClose());
        }
        return;
    }
    STMineLine line = listMineLines[static_cast<size_t>(k)];
    // Without a readable gatherTime in the reply the old start time stays.
    line.nMineStartTime = replyNumber(reply, "gatherTime").value_or(line.nMineStartTime);
    writeBack(line);
    // Emptied here at once instead of waiting for the next redraw.
    setFill(lineChild(k, "GoldGuage/GuageBar"), 0);
    setText(lineChild(k, "GoldGuage/Label"), "0/" + std::to_string(capacity(line).value_or(0)));

    // The limit is applied in 64 bits before the cast, so a huge amount cannot overflow the int: 5
    // gold show 5 coins, 3000 show 20.
    const int coins = static_cast<int>(std::min<int64_t>(gathered, kMaxCoins));
    if (engine::Transform* coin = lineChild(k, "Coin01")) {
        for (int i = 2; i <= coins; ++i) {
            // Coins made by an earlier collect stay under the line and are used again.
            if (coin->parent()->find(coinName(i))) continue;
            engine::GameObject* copy = world().instantiate(*coin->gameObject(), coin->parent());
            // Copies start hidden; SetManyGoldEffect() turns them on one after another.
            copy->setActive(false);
            copy->transform()->setParent(coin->parent(), false);
            copy->transform()->setLocalScale(coin->localScale());
            copy->transform()->setLocalRotation(coin->localRotation());
            copy->transform()->setLocalPosition(coin->localPosition());
            copy->setName(coinName(i));
        }
    }
    // Set before the routine starts, so that touchItem() refuses further collects until
    // SetManyGoldEffect() puts it back to -1.
    nGoldEffectLine = k;
    nGoldEffectCount = coins;
    startRoutine("SetManyGoldEffect", SetManyGoldEffect(k, coins));

    if (engine::Transform* text = lineChild(k, "GoldGuage/GoldFontEffect")) {
        setText(text, "+" + std::to_string(gathered));
        text->gameObject()->setActive(true);
    }
    // A line that setLineCart() stopped because its cart was full starts working again.
    if (!line.isActive) {
        startRoutine("ActiveLineAnimation", ActiveLineAnimation(k));
        line.isActive = true;
        writeBack(line);
    }
    // Brings in miners whose models are still absent; CreateMiner() skips the slots that already
    // have one.
    startRoutine("CreateLineMiners", CreateLineMiners(line));
    shell::VelLib::ResetPublicResource();
}

engine::Routine Gold::SetManyGoldEffect(int k, int coins) {
    for (int i = 1; i <= coins; ++i) {
        // Looked up for each coin, as the line may be gone after a wait. A missing coin is skipped
        // but its pause remains.
        engine::GameObject* obj = lineObject(k);
        if (engine::Transform* coin = obj ? obj->transform()->find(coinName(i)) : nullptr) coin->gameObject()->setActive(true);
        co_await engine::wait::seconds(kCoinStep);
    }
    // Frees the carts for the next collect, half a second after the start for 5 coins.
    nGoldEffectLine = -1;
}

engine::Routine Gold::ToastClose() {
    co_await engine::wait::seconds(kToastSeconds);
    setShown(underRoot(std::string(mineUIPath()) + "/Toast"), false);
}

// --- Miners (the popup's rules) -------------------------------------------------------------

bool Gold::IsEquipedFollower(const shell::Monster& follower) const {
    // A follower without a key counts as not working; EquipMiner() refuses it by a test of its
    // own.
    if (!follower.m_key) return false;
    for (const STMineLine& line : listMineLines)
        if (line.mine && std::find(line.mine->equipFollowerList.begin(), line.mine->equipFollowerList.end(), *follower.m_key) !=
                             line.mine->equipFollowerList.end())
            return true;
    return false;
}

// Puts a follower into a slot and returns whether that happened. It is refused without a key, when
// it already works on any line, when line or slot is out of range, or when the line has no mine. A
// different miner in the slot is taken off first.
bool Gold::EquipMiner(int k, int slot, const shell::Monster& follower) {
    if (!follower.m_key || IsEquipedFollower(follower)) return false;
    if (k < 0 || k >= static_cast<int>(listMineLines.size()) || slot < 0 || slot >= shell::Mine::kSlots) return false;
    STMineLine line = listMineLines[static_cast<size_t>(k)];
    if (!line.mine) return false;
    shell::Mine& mine = *line.mine;
    fillSlots(mine);
    // Counted before the slot changes. Swapping the only miner gives 1 here, so the line keeps its
    // start time; only a line that was empty starts its clock anew.
    const int before = minerCount(mine);
    const size_t s = static_cast<size_t>(slot);
    if (!mine.equipFollowerList[s].empty()) {
        if (mine.equipFollowerList[s] == *follower.m_key) return false;
        const std::string old = mine.equipFollowerList[s];
        // Key and index of a slot must change together: IsEquipedFollower() searches the keys,
        // while counting and production read the indexes.
        mine.equipFollowerList[s] = "";
        mine.equipFollowerIndexs[s] = -1;
        RequestEquipOff(old, std::to_string(k), std::to_string(slot));
    }
    mine.equipFollowerList[s] = *follower.m_key;
    mine.equipFollowerIndexs[s] = follower.dataindex;
    RequestEquip(*follower.m_key, std::to_string(k), std::to_string(slot));
    ELOG_INFO("gold mine: follower {} ({}) works on line {}, slot {}", *follower.m_key, follower.dataindex, k + 1, slot + 1);
    if (before == 0) line.nMineStartTime = shell::VelLib::getNowTime();
    line.ResetActiveFollowerCount();
    // The mine is shared and already changed, but start time and count live in the copied line and
    // would be lost without this.
    writeBack(line);
    return true;
}

void Gold::ReleaseEquipedMiner(const shell::Monster& follower) {
    if (!follower.m_key) return;
    // Iterates by reference, so the new count lands in the list without writeBack().
    for (STMineLine& line : listMineLines) {
        if (!line.mine) continue;
        auto& keys = line.mine->equipFollowerList;
        for (size_t s = 0; s < keys.size(); ++s) {
            if (keys[s] != *follower.m_key) continue;
            keys[s] = "";
            // The index list may be shorter than the key list, so it gets its own bounds test.
            if (s < line.mine->equipFollowerIndexs.size()) line.mine->equipFollowerIndexs[s] = -1;
            RequestEquipOff(*follower.m_key, std::to_string(line.nLine), std::to_string(s));
            line.ResetActiveFollowerCount();
            // Stopping at the first match is enough, as EquipMiner() lets a follower into one slot
            // only.
            return;
        }
    }
}

void Gold::ReOpenPopup(int k) {
    const int n = static_cast<int>(listMineLines.size());
    if (n == 0) return;
    // Numbers past either end wrap around: with 4 lines, -1 opens the last one and 4 opens the
    // first.
    if (k < 0) k = n - 1;
    if (k >= n) k = 0;
    if (!goldMinePopup) {
        engine::Transform* popup = underRoot(popupPath());
        goldMinePopup = engine::Ref<GoldMinePopup>(popup ? popup->gameObject()->getComponent<GoldMinePopup>() : nullptr);
    }
    if (!goldMinePopup) {
        ELOG_ERROR("content error: no miner popup at \"GameScene/{}\"", popupPath());
        return;
    }
    // Off and on again, so that a popup already open is enabled anew before it receives the line.
    goldMinePopup->gameObject()->setActive(false);
    goldMinePopup->gameObject()->setActive(true);
    goldMinePopup->setMineInfo(listMineLines[static_cast<size_t>(k)]);
}

void Gold::PopupButtonTouch(engine::GameObject* obj) {
    const auto k = lineOf(obj, 2);
    // The button may still be showing up to a second after production began, so the amount is
    // tested again.
    if (k && getNowGold(listMineLines[static_cast<size_t>(*k)]) == "0") ReOpenPopup(*k);
}

void Gold::RequestEquip(const std::string&, const std::string&, const std::string&) {}
void Gold::RequestEquipOff(const std::string&, const std::string&, const std::string&) {}

// --- Extensions -----------------------------------------------------------------------------

void Gold::ExtendButtonTouch(engine::GameObject* obj) {
    // Only one cart on the screen can be growing at a time.
    if (nCartExtentionEffectLine != -1) return;
    const auto k = lineOf(obj, 2);
    if (!k) return;
    const int level = listMineLines[static_cast<size_t>(*k)].mine ? listMineLines[static_cast<size_t>(*k)].mine->storageLevel : 0;
    if (level >= nMaxStorageLevel) {
        showOk(kMaxStorage);
        return;
    }
    // Kept counting from 1, with -1 for no choice; ExtendButtonTouchYes() subtracts the 1 again.
    nSelectedLine = *k + 1;
    engine::Ref<Gold> self(this);
    // The question begins with the "isgolduseup" text of the next level, the one the cart would
    // reach.
    shell::PublicPopup::yesAnoPopupOpen(mineCell(level + 1, "isgolduseup") + inCode(kAskStorage), shell::CustomDelegate([self] {
                                            if (self) self->ExtendButtonTouchYes();
                                        }),
                                        shell::CustomDelegate());
}

void Gold::ExtendButtonTouchYes() {
    if (nSelectedLine == -1) return;
    const int k = nSelectedLine - 1;
    // Cleared before the remaining tests, so a second yes without a new touch does nothing.
    nSelectedLine = -1;
    if (k < 0 || k >= static_cast<int>(listMineLines.size())) return;
    // No test of the player's gold here: a line holding gold sends nothing and says nothing.
    if (getNowGold(listMineLines[static_cast<size_t>(k)]) != "0") return;
    engine::Ref<Gold> self(this);
    server::VelRequests::RequestGoldCartExtention(k, [self](int line) {
        if (self) self->GoldCartExtention(line);
    });
    // No server rule extends a cart yet, so the request never answers.
    showOk(kNotReady);
}

void Gold::GoldCartExtention(int k) {
    if (k < 0 || k >= static_cast<int>(listMineLines.size()) || !listMineLines[static_cast<size_t>(k)].mine) return;
    // Blocks further extension touches until GoldCartExtentionEnd() sets it back to -1.
    nCartExtentionEffectLine = k;
    const int level = listMineLines[static_cast<size_t>(k)].mine->storageLevel;
    // The clip is named after both levels: level 3 plays "3_4", and from level 10 on it stays
    // "9_10".
    const int before = level < 10 ? level : 9;
    const int after = level < 10 ? level + 1 : 10;
    const std::string clip = std::to_string(before) + "_" + std::to_string(after);
    if (engine::Transform* cart = lineChild(k, "Cart"))
        if (auto* clips = cart->gameObject()->getComponent<engine::Animation>()) clips->play(clip);
    startRoutine("GoldCartExtentionEnd", GoldCartExtentionEnd(k, clip, std::to_string(after)));
}

// The texts are taken by value because the routine lives on after GoldCartExtention() has
// returned.
engine::Routine Gold::GoldCartExtentionEnd(int k, std::string clip, std::string after) {
    co_await engine::wait::seconds(kCartClipSeconds);
    if (engine::Transform* cart = lineChild(k, "Cart")) {
        if (auto* clips = cart->gameObject()->getComponent<engine::Animation>()) {
            clips->stop(clip);
            clips->play(after);
        }
    }
    // The list may have been rebuilt with fewer lines during the wait.
    if (k < static_cast<int>(listMineLines.size())) {
        STMineLine line = listMineLines[static_cast<size_t>(k)];
        // Raised only after the clip has run. Done earlier, the redraw of each second would switch
        // the cart model in the middle of it.
        if (line.mine) line.mine->storageLevel += 1;
        writeBack(line);
        setLineCart(listMineLines[static_cast<size_t>(k)]);
        setLineGuage(listMineLines[static_cast<size_t>(k)]);
        setLineButtons(listMineLines[static_cast<size_t>(k)]);
    }
    shell::VelLib::ResetPublicResource();
    UpdateLineData();
    nCartExtentionEffectLine = -1;
}

void Gold::touchLineExtentionIcon(engine::GameObject*) {
    const int n = static_cast<int>(listMineLines.size());
    engine::Ref<Gold> self(this);
    // The price stands in the row for the line to come: with 3 lines, the row of level 4 is read.
    shell::PublicPopup::yesAnoPopupOpen(mineCell(n + 1, "ilinegolduse") + inCode(kAskLine), shell::CustomDelegate([self] {
                                            if (self) self->LineExtentionPopupYes();
                                        }),
                                        shell::CustomDelegate());
}

void Gold::LineExtentionPopupYes() {
    // Counted again, since the list may have changed while the question was open. The tests then
    // run in order (price, gold, overall limit, mine level) and the first one that fails ends the
    // method.
    const int n = static_cast<int>(listMineLines.size());
    const auto price = engine::text::parseInt(mineCell(n + 1, "ilinegolduse"));
    if (!price) {
        ELOG_ERROR("content error: sheet \"minebuild\" has no whole \"ilinegolduse\" for line {}; nothing is asked", n + 1);
        return;
    }
    auto* user = shell::UserData::userInfo.get();
    if (!user) return;
    // The gold is only compared with the price; nothing is taken from the player here.
    if (user->resourcesGet(shell::ResourcesName::gold) < *price) {
        showOk(kPoorGold);
        return;
    }
    if (n >= kMaxLines) {
        showOk(kTooManyLines);
        return;
    }
    const auto allowed = engine::text::parseInt64(mineCell(user->mineLevel, "imineex"));
    if (!allowed) {
        ELOG_ERROR("content error: sheet \"minebuild\" has no whole \"imineex\" for mine level {}; nothing is asked", user->mineLevel);
        return;
    }
    // The allowance includes the lines already there: with 3 lines and an allowance of 3, a fourth
    // is refused.
    if (n >= *allowed) {
        showOk(kMineLevelLines);
        return;
    }
    RequestLineExtention();
    // No server rule adds a line yet.
    showOk(kNotReady);
}

void Gold::RequestLineExtention() {}

void Gold::addIcon(engine::GameObject* obj) {
    if (!obj) return;
    engine::Transform* t = obj->transform();
    if (obj->name() == "B") {
        engine::Transform* above = t->parent() ? t->parent()->parent() : nullptr;
        // The new name doubles as a mark: once the grandparent is called "B", another touch does
        // not play the clips again.
        if (above && above->gameObject()->name() != "B") {
            above->gameObject()->setName("B");
            if (auto* clips = above->gameObject()->getComponent<engine::Animation>()) {
                clips->play("2");
                clips->playQueued("3");
            }
        }
    } else if (obj->name() == "L") {
        engine::Transform* p = t;
        // Climbs three parents and stops early at the top of the tree, in which case nothing is
        // shown.
        for (int i = 0; i < 3 && p; ++i) p = p->parent();
        engine::Transform* character = p ? p->find("Character") : nullptr;
        for (int i = 0; character && i < character->childCount(); ++i) {
            engine::GameObject* c = character->child(i)->gameObject();
            // Looks for the first child that is still hidden. The break below ends the loop there,
            // so one touch shows one child.
            if (c->activeSelf()) continue;
            c->setActive(true);
            if (auto* clips = c->getComponent<engine::Animation>()) {
                clips->play("1");
                clips->playQueued("2");
            }
            if (engine::Transform* count = p->find("w/l")) {
                auto* label = count->gameObject()->getComponent<engine::ui::Label>();
                if (label) {
                    // Strips the "/3" to get the number and adds one, so "1/3" becomes "2/3". Text
                    // without a number counts as 0 and becomes "1/3".
                    const std::string text = engine::text::replaceAll(label->text(), "/3", "");
                    label->setText(std::to_string(engine::text::toInt(text, 0) + 1) + "/3");
                }
            }
            break;
        }
    }
    // Whatever the object's name, the icons are hidden and the ref is dropped, so a later call
    // leaves them alone.
    if (addIcons) addIcons->setActive(false);
    addIcons = engine::Ref<engine::GameObject>();
}

}  // namespace territory

ENGINE_DESCRIBED(territory::Gold)
