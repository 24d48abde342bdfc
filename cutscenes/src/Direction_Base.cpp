/*
 * Drives a cut-scene through the rows of its sheet, with _nCurTalkIdx as the current row and
 * _eState deciding what a tap does. StartDirection starts CameraAni; BubbleFadeIn then prepares
 * the text and ViewTalk types it out. A tap completes the text, the next one runs BubbleFadeOut,
 * which advances the row or goes on to EndAni. Scene classes add their actors, camera work and
 * speaker paths, while the shared code here resolves ids, copies and arms models and places the
 * bubble. InitBase must come first, because it reads the row count and creates the parents for the
 * actors.
 */
#include "cutscenes/Direction_Base.h"

#include "bremto/QDManager.h"
#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Dir_NavMove.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/ui/ButtonMessage.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"
#include "models/MorvaneCharacters.h"
#include "shell/AutoXmlParser.h"
#include "shell/CellNumber.h"
#include "shell/Char.h"
#include "shell/DelegateWizard.h"
#include "shell/LanguageMgr.h"
#include "shell/ModelCopy.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <array>
#include <cstdio>
#include <utility>

namespace cutscenes {

namespace utf8 = engine::ui::utf8;

namespace {

// The size of the bubble's coordinate space; camera pixels are scaled into it whatever the real
// screen measures.
constexpr float kVirtualWidth = 1136;
constexpr float kVirtualHeight = 640;
constexpr float kBubbleRise = 170;
constexpr float kLowCamera = 10;
constexpr float kHighCamera = 12;

// The sheet's hero ids and the heroes that stand in for them when the roster has none to give.
constexpr std::array<std::pair<const char*, const char*>, 12> kSubstitutes{{
    {"13010001", "13012001"},
    {"13010004", "13012001"},
    {"13020001", "13021004"},
    {"13030001", "13031004"},
    {"13130001", "13031004"},
    {"13040001", "13041004"},
    {"13050001", "13052001"},
    {"13051004", "13052001"},
    {"13060001", "13062003"},
    {"13061004", "13062003"},
    {"13070001", "13072002"},
    {"13080001", "13082001"},
}};

// Ids outside the table come back unchanged. No replacement is itself a key, so applying this
// twice gives the same id: "13010004" becomes "13012001" and stays so.
std::string substitute(const std::string& id) {
    for (const auto& [from, to] : kSubstitutes)
        if (id == from) return to;
    return id;
}

// Length in UTF-16 units, as the bubble's size rule counts.
size_t utf16Length(const std::string& s) {
    size_t n = 0;
    // Characters beyond 0xFFFF take two units: ten letters and one emoji count 12.
    for (char32_t c : utf8::decode(s)) n += c > 0xFFFF ? 2 : 1;
    return n;
}

models::MorvaneCharacters* model(engine::GameObject* actor) {
    return actor ? actor->getComponent<models::MorvaneCharacters>() : nullptr;
}

// Gives null for a missing parent, child or label component alike, so callers need a single test.
engine::ui::Label* childLabel(engine::GameObject* parent, const char* name) {
    auto* t = parent ? parent->transform()->find(name) : nullptr;
    return t ? t->gameObject()->getComponent<engine::ui::Label>() : nullptr;
}

}  // namespace

void Direction_Base::describe(engine::TypeInfo<Direction_Base>& t) {
    t.base<engine::Behaviour>();
    t.field("_bMoveEndTalk", &Direction_Base::_bMoveEndTalk);
    t.field("_bStanding", &Direction_Base::_bStanding);
    t.field("_bEndBegaviour", &Direction_Base::_bEndBegaviour);
    t.field("_fRevisionBubbleX", &Direction_Base::_fRevisionBubbleX);
    t.field("_fRevisionBubbleY", &Direction_Base::_fRevisionBubbleY);
    t.field("_fCharScale", &Direction_Base::_fCharScale);
    t.method("OnTouch", &Direction_Base::OnTouch);
    t.method("OnSkip", &Direction_Base::OnSkip);
    t.method("EndMove", &Direction_Base::EndMove);
    // startRoutine and stopRoutine are called with these strings, so a renamed routine must change
    // here and at its calls together.
    t.routine("CameraAni", &Direction_Base::CameraAni);
    t.routine("BubbleFadeIn", &Direction_Base::BubbleFadeIn);
    t.routine("ViewTalk", &Direction_Base::ViewTalk);
    t.routine("BubbleFadeOut", &Direction_Base::BubbleFadeOut);
    t.routine("EndAni", &Direction_Base::EndAni);
}

// ---- set-up and beginning ----

void Direction_Base::InitBase() {
    if (shell::DelegateWizard::uiAllWindowClose) shell::DelegateWizard::uiAllWindowClose();
    _strSceneName = RN_Mgr::_Instance().SceneName();
    // Drops the first two characters of the scene name: "ab123" reads sheet "123". A name of two
    // characters or fewer leaves the sheet name empty.
    _strSheetName = _strSceneName.size() > 2 ? _strSceneName.substr(2) : std::string();
    _objParentBubble = underRoot("UI Root/Bubble");
    if (auto* cam = underRoot("UI Root/Camera")) _cameraUi = cam->getComponent<engine::ui::UICamera>();
    if (_cameraUi) _cameraUi->setDepth(kUiCameraDepth);
    else ELOG_ERROR("content error: cut-scene {} has no UI camera at \"UI Root/Camera\"", _strSceneName);
    // Without rows the scene hands over at once and no actor parents exist. Init and
    // StartDirection test _nTalkTotalCnt afterwards so that they do not build on a finished scene.
    if (!readRowCount()) {
        EndDirection();
        return;
    }
    // Must precede the placing of actors, which looks these parents up by name.
    makeActorParents();
    targetButton("UI Root/TouchCollider");
    targetButton("UI Root/Skip");
    // The scene begins behind an opaque filter, which StartDirection fades away.
    if (auto* filter = underRoot("UI Root/Filter"))
        if (auto* w = filter->getComponent<engine::ui::Widget>()) w->setAlpha(1);
}

// The number of entries in the current language's name column is the number of rows. A missing
// store or column counts as 0, the same as an empty sheet.
bool Direction_Base::readRowCount() {
    const shell::AutoXmlParser* store = shell::AutoXmlParser::Instance.get();
    const std::string column = languageColumn("sname");
    if (store && store->xmlSheetContainsAttribute(_strSheetName, column))
        _nTalkTotalCnt = static_cast<int>(store->getSheetAttributeList(_strSheetName, column).size());
    else
        _nTalkTotalCnt = 0;
    if (_nTalkTotalCnt > 0) return true;
    ELOG_ERROR("content error: cut-scene {} finds no rows in sheet \"{}\" column \"{}\"; it hands over at once",
               _strSceneName, _strSheetName, column);
    return false;
}

void Direction_Base::makeActorParents() {
    engine::World& w = world();
    w.createObject("Character", transform());
    w.createObject("Monster", transform());
    engine::GameObject* singleton = w.createObject("Singleton Object", transform());
    engine::GameObject* mgr = w.createObject("Dir_Mgr", singleton->transform());
    // Dir_Mgr hangs beneath this object, and the stance calls made while placing heroes go through
    // its instance, so it has to exist before them.
    mgr->addComponent<Dir_Mgr>();
}

void Direction_Base::targetButton(const char* path) {
    auto* go = underRoot(path);
    auto* button = go ? go->getComponent<engine::ui::ButtonMessage>() : nullptr;
    if (button) button->setTarget(gameObject());
    else ELOG_ERROR("content error: cut-scene {} has no button message at \"{}\"", _strSceneName, path);
}

void Direction_Base::StartDirection() {
    if (_nTalkTotalCnt <= 0) return;  // the set-up found no rows and has handed over
    startRow();
    if (auto* filter = underRoot("UI Root/Filter")) engine::ui::TweenAlpha::begin(filter, kStartFadeSeconds, 0);
}

// ---- rows ----

void Direction_Base::playRowMusic() {
    const std::string bgm = rowCell("ibgm");
    // Both "-1" and an empty cell leave the current music playing.
    if (bgm != "-1" && !bgm.empty() && shell::SoundManager::my) shell::SoundManager::my->bgmSoundPlay(bgm, true);
}

// Starts no bubble by itself; the scene classes' own versions do that once their camera and actors
// allow it.
engine::Routine Direction_Base::CameraAni() {
    playRowMusic();
    co_await engine::wait::nextFrame();
}

void Direction_Base::startRow() {
    ELOG_DEBUG("cutscene {} row {}", _strSceneName, _nCurTalkIdx);
    // EndMove checks this handle to tell whether a row has been started.
    _corCameraAni = startRoutine("CameraAni");
}

// Expects the index to be advanced already. With 5 rows, index 4 still plays and index 5 ends the
// scene.
void Direction_Base::nextRowOrEnd() {
    if (_nCurTalkIdx < _nTalkTotalCnt) startRow();
    else startRoutine("EndAni");
}

engine::Routine Direction_Base::BubbleFadeIn() {
    BeforeBubble();
    // Scenes with _bBubbleSound off are given "-1", the sheet's own mark for no sound.
    const std::string sound = _bBubbleSound ? rowCell("isound") : std::string("-1");
    if (sound != "-1" && shell::SoundManager::my) shell::SoundManager::my->effectSoundStopPlay(sound);
    std::string name = rowCell(languageColumn("sname"));
    const std::string nick = RN_Mgr::_Instance().NickName();
    _strTalk = rowCell(languageColumn("sdialogue"));
    if (_bBubbleNickInText) _strTalk = engine::text::replaceAll(_strTalk, "#$", nick);
    // Resets the typewriter: one character shown, nothing remembered from the last pass, nothing
    // scrolled away. Left-over counts from the previous row would cut into the new text.
    _nTalkCnt = 1;
    _strCurTalkText.clear();
    _nDelTalkText = 0;
    // A row without dialogue shows no bubble. It holds for kEmptyRowSeconds and moves on without a
    // tap, its camera and actor work having been done before this routine.
    if (_strTalk.empty() || _strTalk == "-1") {
        ++_nCurTalkIdx;
        co_await engine::wait::seconds(kEmptyRowSeconds);
        stopRoutine("BubbleFadeIn");
        nextRowOrEnd();
        co_return;
    }
    // In the name column "#$" must be the whole cell to become the player's nickname; in the
    // dialogue it is replaced wherever it occurs, if the scene allows it.
    if (name == "#$") name = nick;
    chooseBubble(name);
    placeBubbleOverSpeaker(kBubbleRise, true);
    if (_objBubble) engine::ui::TweenAlpha::begin(_objBubble.get(), kBubbleFadeSeconds, 1);
    co_await engine::wait::seconds(kAfterFadeSeconds);
    // Taps begin to count here. After an earlier row the state is still QS_EFFECT during the
    // fade-in, so a tap then does nothing.
    _eState = E_STORY_STATE::QS_TALKING;
    startRoutine("ViewTalk");
}

void Direction_Base::chooseBubble(const std::string& name) {
    const char* which = utf16Length(_strTalk) < kLargeBubbleFrom ? "BubbleSprite" : "BubbleSpriteL";
    auto* t = _objParentBubble ? _objParentBubble->transform()->find(which) : nullptr;
    _objBubble = t ? t->gameObject() : nullptr;
    if (!_objBubble) ELOG_ERROR("content error: cut-scene {} has no bubble \"UI Root/Bubble/{}\"", _strSceneName, which);
    _lbBubbleTalk = childLabel(_objBubble.get(), "TalkLabel");
    if (auto* nameLabel = childLabel(_objBubble.get(), "NameLabel")) nameLabel->setText(name);
    // Cleared so that the last text this bubble held does not show while it fades in.
    if (_lbBubbleTalk) _lbBubbleTalk->setText("");
}

void Direction_Base::placeBubbleOverSpeaker(float rise, bool offsets) {
    if (!_objBubble) return;  // logged when it was chosen
    const std::string path = BubbleChar();
    engine::GameObject* speaker = path.empty() ? nullptr : underRoot(path);
    if (!speaker) {
        ELOG_ERROR("content error: cut-scene {} row {}: no speaker at \"{}\" to place the bubble over", _strSceneName,
                   _nCurTalkIdx, path);
        return;
    }
    if (!_cameraDir) {
        ELOG_ERROR("cut-scene {} row {}: no direction camera to place the bubble with", _strSceneName, _nCurTalkIdx);
        return;
    }
    const engine::Vec3 screen = _cameraDir->worldToScreenPoint(speaker->transform()->position());
    const engine::Screen& size = world().screen();
    // On a 2272 by 1280 screen, a speaker at (1136, 640) lands at (568, 320), and a rise of 170
    // lifts the bubble to y 490.
    float x = screen.x * kVirtualWidth / static_cast<float>(size.width);
    float y = screen.y * kVirtualHeight / static_cast<float>(size.height) + rise;
    const float height = _cameraDir->transform()->localPosition().y;
    const bool heightRule = offsets && _bBubbleHeightRule;  // a script may place its bubble without it
    // A camera below 10 adds both offsets; one above 12 adds x but subtracts y. From 10 to 12,
    // both ends included, the bubble stays where the projection put it.
    if (heightRule && height < kLowCamera) {
        x += _fRevisionBubbleX;
        y += _fRevisionBubbleY;
    } else if (heightRule && height > kHighCamera) {
        x += _fRevisionBubbleX;
        y -= _fRevisionBubbleY;
    }
    _objBubble->transform()->setLocalPosition({x, y, screen.z});
}

// ---- the typewriter ----

void Direction_Base::setTalkText(const std::string& text) {
    if (_lbBubbleTalk) _lbBubbleTalk->setText(text);
}

// Shows one more character per run and then restarts itself. _nTalkCnt counts from the start of
// the whole text and _nDelTalkText is the part already scrolled off: with 30 and 12, characters 12
// to 29 go to the label.
engine::Routine Direction_Base::ViewTalk() {
    const std::u32string talk = utf8::decode(_strTalk);
    std::u32string shown = talk.substr(0, static_cast<size_t>(std::max(_nTalkCnt, 0)));
    // The first half of a backslash-n shows nothing yet, and the label cannot be full of it.
    const bool halfBreak = !shown.empty() && shown.back() == U'\\';
    if (halfBreak) shown.pop_back();
    if (_nDelTalkText > 0) shown.erase(0, std::min(shown.size(), static_cast<size_t>(_nDelTalkText)));
    setTalkText(utf8::encode(shown));
    // The label's wrapped text shows what really fitted. Without a label the raw text stands in,
    // and the timing of the row stays the same.
    const std::string processed = _lbBubbleTalk ? _lbBubbleTalk->processedText() : utf8::encode(shown);
    if (!halfBreak) scrollWhenFull(shown, utf8::decode(processed));
    // Stored after scrollWhenFull, which needs the text of the pass before for its comparison.
    _strCurTalkText = processed;
    co_await engine::wait::seconds(kTypeSeconds);
    if (_nTalkCnt < static_cast<int>(talk.size())) {
        ++_nTalkCnt;
        // The code relies on the running body going on past this call to start its successor.
        stopRoutine("ViewTalk");
        startRoutine("ViewTalk");
    } else {
        // The whole text is out, so the next tap closes the bubble.
        _eState = E_STORY_STATE::QS_TALK;
    }
}

// When one more character changed nothing the label is full: its first line scrolls away.
void Direction_Base::scrollWhenFull(std::u32string& shown, const std::u32string& processed) {
    if (utf8::encode(processed) != _strCurTalkText) return;
    const size_t cut = firstLineLength(shown, processed);
    if (cut == 0) return;  // a single line: nothing to scroll
    // Adds to earlier scrolls, as ViewTalk cuts from the full text again on the next pass. If 13
    // characters had gone and the new first line takes 9, the next pass drops 22.
    _nDelTalkText += static_cast<int>(cut);
    shown.erase(0, cut);
    setTalkText(utf8::encode(shown));
}

// The label's first line as a count of the text it was given: the line itself and the break that
// ended it (a space, a backslash-n, or none where the line was cut inside a word). Counting in
// the label's own text would take its inserted breaks for characters of the text.
size_t Direction_Base::firstLineLength(const std::u32string& text, const std::u32string& processed) {
    const size_t lineBreak = processed.find(U'\n');
    if (lineBreak == std::u32string::npos) return 0;
    // Worked cases: "good day" shown as "good" and "day" on two lines breaks at 4, where the text
    // has a space, giving 5. "ab", a backslash-n and "cd" break at 2 and give 4. "abcdef" cut
    // after "abc" gives 3.
    size_t n = std::min(lineBreak, text.size());
    if (n < text.size() && text[n] == U' ') return n + 1;
    if (n + 1 < text.size() && text[n] == U'\\' && text[n + 1] == U'n') return n + 2;
    return n;
}

// Used when a tap shows the whole text at once: drops first lines until the end of the text fits.
// A pass that goes on removes at least one character, so the loop ends.
void Direction_Base::TalkCheck() {
    if (!_lbBubbleTalk) return;
    for (;;) {
        const std::u32string text = utf8::decode(_lbBubbleTalk->text());
        const std::u32string shown = utf8::decode(_lbBubbleTalk->processedText());
        // One character of difference is tolerated, since a written backslash-n is two characters
        // in the text but one break on the label. With 40 characters given, 39 shown is enough and
        // 25 is not.
        if (shown.size() + 1 >= text.size()) return;
        const size_t cut = firstLineLength(text, shown);
        if (cut == 0) return;  // no line to drop: the label shows what it can
        _lbBubbleTalk->setText(utf8::encode(text.substr(cut)));
    }
}

// ---- taps, arrivals, Skip ----

void Direction_Base::OnTouch() {
    switch (_eState) {
    case E_STORY_STATE::QS_TALK:
        // Set before the fade starts, so a second tap cannot start another fade and advance the
        // row twice.
        _eState = E_STORY_STATE::QS_EFFECT;
        startRoutine("BubbleFadeOut");
        break;
    case E_STORY_STATE::QS_TALKING:
        // The typing must stop first, or its next pass would replace the full text with a partial
        // one.
        stopRoutine("ViewTalk");
        setTalkText(_strTalk);
        TalkCheck();
        _eState = E_STORY_STATE::QS_TALK;
        break;
    case E_STORY_STATE::QS_EFFECT:
    case E_STORY_STATE::QS_NONE:
        break;
    }
}

engine::Routine Direction_Base::BubbleFadeOut() {
    if (_objBubble) engine::ui::TweenAlpha::begin(_objBubble.get(), kBubbleFadeSeconds, 0);
    co_await engine::wait::seconds(kAfterFadeSeconds);
    // The row changes after the fade, so the cells read until then still belong to the old row.
    ++_nCurTalkIdx;
    nextRowOrEnd();
}

// Starts the bubble that CameraAni held back because of _bMoveEndTalk. An arrival after the last
// row is ignored.
void Direction_Base::EndMove() {
    if (_nCurTalkIdx >= _nTalkTotalCnt) return;
    if (!_corCameraAni && !_bMoveEndTalk) return;
    startRoutine("BubbleFadeIn");
    // The wait was for this row; the next CameraAni opens its bubble itself unless the flag is set
    // again.
    _bMoveEndTalk = false;
}

void Direction_Base::OnSkip() {
    // Stops pending waits too, so that no row routine can wake later and begin a new row during
    // the ending.
    stopAllRoutines();
    startRoutine("EndAni");
}

// ---- the end ----

bool Direction_Base::DirEndBehaviour() {
    if (_bEndBegaviour) return false;
    FadeFilter();
    return true;
}

void Direction_Base::FadeFilter() {
    // Hidden first, so Skip cannot be pressed again while the scene closes.
    if (auto* skip = underRoot("UI Root/Skip")) skip->setActive(false);
    if (auto* filter = underRoot("UI Root/Filter")) engine::ui::TweenAlpha::begin(filter, kEndFadeSeconds, 1);
}

engine::Routine Direction_Base::EndAni() {
    if (_bEndBegaviour) {
        FadeFilter();
        // Gives the fade its time before EndDirection switches the interface off.
        co_await engine::wait::seconds(kEndWaitSeconds);
    }
    EndDirection();
    co_await engine::wait::nextFrame();
}

// Reached from EndAni and also straight from InitBase when the sheet has no rows, so it must cope
// with a scene that was never built up.
void Direction_Base::EndDirection() {
    if (auto* t = transform()->find("D_Camera_move")) t->gameObject()->setActive(false);
    hideSceneUi();
    RN_Mgr::_Instance().DirNextScene();
}

void Direction_Base::hideSceneUi() {
    for (const char* path : {"UI Root/Camera", "UI Root"})
        if (auto* t = transform()->find(path)) t->gameObject()->setActive(false);
}

// ---- actor ids ----

std::string Direction_Base::GetCharIdx() const { return ChangeCharIdx(rowCell("icharacter")); }

// Maps a hero id from the sheet to the hero shown. 13020001 / 10000 is 1302, whose last digit 2
// names roster position 2, so charList[1] is used if the roster holds two or more heroes. In a
// standing scene or with a shorter roster the table gives 13021004. "-1", text and ids outside
// 13000000 to 13999999 pass through unchanged.
std::string Direction_Base::ChangeCharIdx(const std::string& strCharIdx) const {
    if (strCharIdx == "-1") return strCharIdx;
    const std::optional<int> id = shell::CellNumber::toInt(strCharIdx);
    if (!id || *id < 13000000 || *id > 13999999) return strCharIdx;
    const int classDigit = (*id / 10000) % 10;
    const auto& info = shell::UserData::userInfo;
    const size_t heroes = info ? info->charList.size() : 0;
    // Class digit 0 names no roster position: it takes the fixed table like a missing hero.
    if (!_bStanding && classDigit > 0 && heroes >= static_cast<size_t>(classDigit))
        return shell::CellNumber::eightDigits(info->charList[static_cast<size_t>(classDigit - 1)].DefIndex());
    return substitute(strCharIdx);
}

// ---- actors ----

const shell::Char* Direction_Base::rosterHero(int index) {
    const auto& info = shell::UserData::userInfo;
    if (!info || index < 0 || static_cast<size_t>(index) >= info->charList.size()) return nullptr;
    return &info->charList[static_cast<size_t>(index)];
}

// Gives the weapon for a hero the roster does not supply. The empty result for other digits tells
// armHero to leave the hands empty.
std::string Direction_Base::standardWeapon(int classDigit) {
    switch (classDigit) {
    case 1:
    case 7: return "12021001";
    case 2:
    case 6: return "12081001";
    case 3:
    case 8: return "12071001";
    case 4: return "12051001";
    case 5: return "12061001";
    default: return "";
    }
}

// The same range that ChangeCharIdx maps; text that is no number is not a hero.
bool Direction_Base::isHeroId(const std::string& id) {
    const std::optional<int> n = shell::CellNumber::toInt(id);
    return n && *n >= 13000000 && *n <= 13999999;
}

engine::GameObject* Direction_Base::copyActor(const std::string& templateName, engine::Transform* parent) const {
    engine::GameObject* actor =
        parent ? shell::ModelCopy::makeWithout(world(), templateName, shell::ModelCopy::kBattleParts) : nullptr;
    if (!actor) {
        ELOG_ERROR("content error: cut-scene {} has no model template \"{}\"", _strSceneName, templateName);
        return nullptr;
    }
    actor->transform()->setParent(parent, false);
    // Speakers are found by paths such as "Character/13012001", so the actor must bear the plain
    // id without the copy's suffix.
    actor->setName(engine::text::withoutClone(actor->name()));
    return actor;
}

void Direction_Base::armHero(engine::GameObject* actor, const std::string& id, int owned, int clipCount) const {
    const shell::Char* hero = rosterHero(owned);
    // An owned hero brings the weapon from the roster. Otherwise, as with the -1 of standing
    // scenes, the class digit of the id decides.
    const std::string weapon = hero ? shell::CellNumber::eightDigits(hero->WeaponIndex()) : standardWeapon(Dir_Mgr::classDigit(id));
    if (weapon.empty()) return;  // classes 0 and 9 carry nothing
    if (auto* m = model(actor)) m->weaponSet(weapon, clipCount);
    else ELOG_ERROR("content error: cut-scene {}: hero {} has no character model to arm", _strSceneName, id);
}

void Direction_Base::playOwnAnimation(engine::GameObject* actor, const std::string& category, bool queued) {
    auto* clips = actor ? actor->getComponent<engine::Animation>() : nullptr;
    auto& hub = models::bremto::QDManager::my;
    // An actor without clips, or a hub that is not there yet, is passed over silently; an unknown
    // category is logged.
    if (!clips || !hub) return;
    auto it = hub->aniDic.find(category);
    if (it == hub->aniDic.end()) {
        ELOG_ERROR("content error: no animation category \"{}\" for {}", category, actor->name());
        return;
    }
    if (queued) clips->playQueued(it->second);
    else clips->play(it->second);
}

float Direction_Base::ownClipLength(engine::GameObject* actor, const std::string& category) const {
    auto* clips = actor ? actor->getComponent<engine::Animation>() : nullptr;
    auto& hub = models::bremto::QDManager::my;
    auto it = hub ? hub->aniDic.find(category) : decltype(hub->aniDic.end()){};
    // The order of the tests matters: hub is checked before its dictionary is touched, and the
    // iterator is used only once it is known to point at an entry.
    engine::AnimationState* state = clips && hub && it != hub->aniDic.end() ? clips->state(it->second) : nullptr;
    if (state) return state->length();
    ELOG_ERROR("content error: cut-scene {}: {} has no \"{}\" clip; it counts 0 s", _strSceneName,
               actor ? actor->name() : "no actor", category);
    return 0;
}

// Works for actors that were given a Dir_NavMove when placed; others are logged and stay where
// they are.
void Direction_Base::walkTo(engine::GameObject* actor, engine::Vec3 point, const std::string& animation, float delay) const {
    auto* mover = actor ? actor->getComponent<Dir_NavMove>() : nullptr;
    if (mover) mover->targetRun(point, animation, delay);
    else ELOG_ERROR("cut-scene {}: {} has no mover to walk with", _strSceneName, actor ? actor->name() : "no actor");
}

// Indexes follow the order of placement. A slot left null by a failed copy is logged here and
// gives null, which callers must expect.
engine::GameObject* Direction_Base::hero(size_t n) const {
    if (n < _lstCharTra.size() && _lstCharTra[n]) return _lstCharTra[n]->gameObject();
    ELOG_ERROR("content error: cut-scene {} has no hero {}", _strSceneName, n);
    return nullptr;
}

engine::GameObject* Direction_Base::monster(size_t n) const {
    if (n < _lstMonTra.size() && _lstMonTra[n]) return _lstMonTra[n]->gameObject();
    ELOG_ERROR("content error: cut-scene {} has no monster {}", _strSceneName, n);
    return nullptr;
}

// ---- helpers ----

std::string Direction_Base::rowCell(const std::string& column) const {
    const shell::AutoXmlParser* store = shell::AutoXmlParser::Instance.get();
    // Reads from the row at _nCurTalkIdx, so the answer changes once the index moves on. Without a
    // store the result is empty, which is not the "-1" that marks an unused cell.
    return store ? store->getXmlAttributeIndexItem(_strSheetName, column, _nCurTalkIdx) : std::string();
}

std::string Direction_Base::languageColumn(const char* column) {
    return shell::LanguageMgr::_Instance().getSheetLanguageString(column);
}

engine::GameObject* Direction_Base::underRoot(const std::string& path) const {
    auto* t = transform()->find(path);
    return t ? t->gameObject() : nullptr;
}

// Scene classes clear their own members first and then call this, which lets go of the camera, the
// bubble and the actors.
void Direction_Base::onDestroy() {
    _cameraDir.reset();
    _cameraUi.reset();
    _objParentBubble.reset();
    _objBubble.reset();
    _lbBubbleTalk.reset();
    _lstCharTra.clear();
    _lstMonTra.clear();
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::Direction_Base)
