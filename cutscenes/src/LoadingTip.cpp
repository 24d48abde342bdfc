/*
 * Puts a random tip card in front of a scene load, or loads the scene directly when no card is
 * due. StartLoadingTip stores the scene name and decides, SetLoadingTipInfo fills the card with a
 * picture or a posed model, and a touch starts EndLoadingTip, which loads the stored scene. The
 * row lists are static and so shared by the instances: SetList builds them once, on enable, and
 * they stay until resetList. They must be filled before a card is drawn, since an empty pool means
 * a direct load.
 */
#include "cutscenes/LoadingTip.h"

#include "cutscenes/RN_Mgr.h"
#include "shell/AutoXmlParser.h"
#include "shell/BlackScreenLoad.h"
#include "shell/DelegateWizard.h"
#include "shell/ModelCopy.h"
#include "shell/UIAtlasManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "bremto/OvrinChar.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tags.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cstdlib>

namespace cutscenes {

using shell::AutoXmlParser;

// Row numbers of the sheet by position tag. A row tagged "3" goes into slot 3 alone, while an
// untagged row goes into all six. Slot 0 thus holds just the untagged rows, and it is the slot the
// card is drawn from.
std::array<std::vector<int>, 6> LoadingTip::_lstIdx;
bool LoadingTip::listBuilt = false;

namespace {

// cell returns a reference, so its answer without a parser needs an object that outlives the call.
const std::string kNone;


// Accepts the text only if strtod consumes it whole: "0.5" gives 0.5, "0.5x" gives nothing. Empty
// text needs its own check, because there the end pointer would match and it would pass as 0.
std::optional<double> parseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return v;
}


}  // namespace

// These strings are used at run time: RN_Mgr sends "StartLoadingTip" as a message and OnTouch
// starts "EndLoadingTip" by name, so a rename has to change both sides.
void LoadingTip::describe(engine::TypeInfo<LoadingTip>& t) {
    t.base<engine::Behaviour>();
    t.method("StartLoadingTip", &LoadingTip::StartLoadingTip);
    t.method("OnTouch", &LoadingTip::OnTouch);
    t.routine("EndLoadingTip", &LoadingTip::EndLoadingTip);
}

// The flag must fall together with the lists; if it stayed set, SetList would return early and
// leave them empty.
void LoadingTip::resetList() {
    for (auto& list : _lstIdx) list.clear();
    listBuilt = false;
}

// Picks slots of a nine-place row so that the stars stay centred on slot 5: three stars use 3, 5,
// 7 and two use 4, 6. A count outside 1 to 5 lights none.
std::vector<int> LoadingTip::starsFor(int count) {
    switch (count) {
        case 1: return {5};
        case 2: return {4, 6};
        case 3: return {3, 5, 7};
        case 4: return {2, 4, 6, 8};
        case 5: return {1, 3, 5, 7, 9};
        default: return {};
    }
}

// Two consecutive picture numbers share an atlas through integer division: 6 and 7 both give
// "ToolTipImage3". Numbers 2 and 3 use the name without a suffix.
std::string LoadingTip::pictureAtlas(int n) {
    return n == 2 || n == 3 ? "ToolTipImage" : "ToolTipImage" + std::to_string(n / 2);
}

engine::GameObject* LoadingTip::child(const std::string& path) const {
    auto* t = transform()->find(path);
    return t ? t->gameObject() : nullptr;
}

// Leaves a model under "ImgPos" alone; SetLoadingTipInfo removes that before it fills the next
// card.
void LoadingTip::hideCard() {
    for (int i = 1; i <= kStars; ++i)
        if (auto* star = child("Star/Sprite_" + std::to_string(i))) star->setActive(false);
    for (const char* name : {"Background_1", "TipSprite", "TitleLabel", "DescriptionLabel"})
        if (auto* go = child(name)) go->setActive(false);
}

void LoadingTip::awake() { hideCard(); }

void LoadingTip::onEnable() {
    // No window registered is no failure here.
    shell::DelegateWizard::uiAllWindowClose();
    SetList();
}

const std::string& LoadingTip::cell(const char* column, int row) const {
    return AutoXmlParser::Instance ? AutoXmlParser::Instance->getXmlAttributeIndexItem(kSheet, column, row) : kNone;
}

std::optional<int> LoadingTip::intCell(const char* column, int row) const {
    const std::string& text = cell(column, row);
    auto v = engine::text::parseInt(text);
    if (!v) ELOG_ERROR("content error: sheet \"loading\" row {} column \"{}\" is \"{}\", not a number", row, column, text);
    return v;
}

void LoadingTip::SetList() {
    if (listBuilt || !AutoXmlParser::Instance) return;
    const auto& positions = AutoXmlParser::Instance->getSheetAttributeList(kSheet, "iposition");
    for (int row = 0; row < static_cast<int>(positions.size()); ++row) {
        const std::string& p = positions[row];
        // Exactly one character from 1 to 5 counts as a tag, so "0", "12", a fraction or empty
        // text makes the row untagged.
        const bool tagged = p.size() == 1 && p[0] >= '1' && p[0] <= '5';
        if (tagged) {
            _lstIdx[p[0] - '0'].push_back(row);
        } else {
            for (auto& list : _lstIdx) list.push_back(row);
        }
    }
    listBuilt = true;
}

void LoadingTip::StartLoadingTip(std::string strSceneName) {
    _strSceneName = std::move(strSceneName);
    const int r = engine::Random::stream("loadingTip").range(0, 1000);
    const std::string& first = cell("iposition", 0);
    const auto p = parseNumber(first);
    if (!p) ELOG_ERROR("content error: sheet \"loading\" row 0 \"iposition\" is \"{}\", not a number", first);
    // Row 0's position cell doubles as the chance of a card, in thousandths: 0.3 gives 300, so a
    // draw of 250 passes and 300 doesn't. A negative value means 200, and unreadable text means 0,
    // which no draw can be below.
    const double threshold = !p ? 0 : *p < 0 ? 200 : *p * 1000;
    const auto& done = shell::UserData::userInfo ? shell::UserData::userInfo->tutorialListInfo : std::vector<std::string>{};
    const bool stepDone = std::find(done.begin(), done.end(), kTutorialStep) != done.end();
    // SetLoadingTipInfo stands last because it changes the card, so it runs only once the draw and
    // the tutorial step have passed. If it returns false, control falls through to the direct
    // load.
    if (r < threshold && stepDone && SetLoadingTipInfo()) return;
    shell::BlackScreenLoad::levelLoad(_strSceneName);
    gameObject()->setActive(false);
}

void LoadingTip::setText(const char* labelName, const std::string& text) {
    auto* go = child(labelName);
    auto* label = go ? go->getComponent<engine::ui::Label>() : nullptr;
    if (!label) {
        ELOG_ERROR("content error: the tip card has no label \"{}\"", labelName);
        return;
    }
    go->setActive(true);
    label->setText(text);
}

// True means the card is up and the load waits for a touch; false tells StartLoadingTip to load
// now. The star count is read before anything is shown, so a bad cell leaves the card untouched.
bool LoadingTip::SetLoadingTipInfo() {
    const auto& pool = _lstIdx[0];
    if (pool.empty()) return false;
    const int size = static_cast<int>(pool.size());
    // Draws over ten times the pool size and divides back: with 3 rows, a draw of 17 picks entry
    // 1.
    const int row = pool[engine::Random::stream("loadingTip").range(0, 10 * size) / 10];
    const auto stars = intCell("iclass", row);
    if (!stars) return false;
    _nSelectIdx = row;
    if (auto* bg = child("Background_1")) bg->setActive(true);
    // Skin "4" blanks both texts, and "-1" in a text cell blanks that one.
    const bool pictureOnly = cell("iskin", row) == "4";
    const std::string& title = cell("stitle", row);
    const std::string& text = cell("sdescription", row);
    setText("TitleLabel", pictureOnly || title == "-1" ? "" : title);
    setText("DescriptionLabel", pictureOnly || text == "-1" ? "" : text);
    for (int star : starsFor(*stars))
        if (auto* s = child("Star/Sprite_" + std::to_string(star))) s->setActive(true);
    // Counts down, because destroying a child at once would shift the indexes of those after it.
    if (auto* holder = child("ImgPos"))
        for (int i = holder->transform()->childCount() - 1; i >= 0; --i)
            world().destroyImmediate(holder->transform()->child(i)->gameObject());
    const std::string& image = cell("iimageindex", row);
    if (image.rfind("tooltip", 0) == 0) {
        // Expects eight characters and then three digits: "tooltip_123" gives 123, atlas
        // "ToolTipImage61" and sprite "ToolTip_123". The sprite name reuses the text, so leading
        // zeros survive.
        const auto n = image.size() == 11 ? engine::text::parseInt(image.substr(8, 3)) : std::nullopt;
        if (!n) {
            ELOG_ERROR("content error: sheet \"loading\" row {} picture \"{}\" has no number", row, image);
            // Background and texts are already on by now, so they are taken down again before the
            // caller loads directly.
            hideCard();
            return false;
        }
        auto* go = child("TipSprite");
        auto* sprite = go ? go->getComponent<engine::ui::Sprite>() : nullptr;
        if (sprite) {
            go->setActive(true);
            if (auto& atlases = shell::UIAtlasManager::my) sprite->setAtlas(atlases->getAtlas(pictureAtlas(*n)));
            sprite->setSpriteName("ToolTip_" + image.substr(8, 3));
        }
        return true;
    }
    return showModel(image, row);
}

// Names starting with "1501" are monsters and those starting with "130" are heroes. It returns
// true even when no model can be made, so the card then stays up without one.
bool LoadingTip::showModel(const std::string& image, int row) {
    const bool monster = image.substr(0, 4).find("1501") != std::string::npos;
    const bool hero = !monster && image.substr(0, 3).find("130") != std::string::npos;
    auto* holder = child("ImgPos");
    if ((!monster && !hero) || !holder) return true;
    std::string name = image;
    // Turns "13020001" into "13021001"; the fourth character, here "2", then selects the child
    // "Skill2" to remove.
    if (hero) name = engine::text::replaceAll(name, "0001", "1001");
    engine::GameObject* model = shell::ModelCopy::make(world(), name, hero);
    if (!model) return true;
    if (auto* skill = model->transform()->find(monster ? "Skill" : "Skill" + name.substr(3, 1)))
        world().destroyImmediate(skill->gameObject());
    // A negative layer number falls back to layer 0.
    const int ui = std::max(0, world().tags().nameToLayer("UI"));
    if (monster) RN_Mgr::SetLayer(model->transform(), ui);
    model->transform()->setParent(holder->transform(), false);
    const float rotY = shell::ModelCopy::place(*model);
    model->transform()->setLocalEulerAngles({0, rotY, 0});
    if (hero) {
        model->setName(engine::text::withoutClone(model->name()));
    }
    model->setActive(true);
    if (hero) {
        if (auto* dress = model->getComponent<models::bremto::OvrinChar>()) dress->weaponSet(cell("iimageindex2", row));
        RN_Mgr::SetLayer(model->transform(), ui);
    }
    playClip(*model, cell(monster ? "fani" : "iani", row));
    return true;
}

// Pads the clip number to two digits: "3" becomes "03", empty becomes "01", and longer names pass
// unchanged.
void LoadingTip::playClip(engine::GameObject& model, std::string clip) {
    if (clip.empty()) clip = "01";
    else if (clip.size() == 1) clip = "0" + clip;
    // The model's own animation, or that of its animation group (a hero's clips sit below it).
    auto* animation = model.getComponentInChildren<engine::Animation>(true);
    if (!animation) return;
    animation->wrapMode = engine::WrapMode::Loop;
    animation->play(clip);
}

void LoadingTip::OnTouch() { startRoutine("EndLoadingTip"); }

// Requests the load first and hides the card a frame later, so the card still covers the screen
// while the load begins.
engine::Routine LoadingTip::EndLoadingTip() {
    shell::BlackScreenLoad::levelLoad(_strSceneName);
    co_await engine::wait::nextFrame();
    hideCard();
    gameObject()->setActive(false);
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::LoadingTip)
