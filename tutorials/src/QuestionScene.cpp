/*
 * Opens the panel that fits the story's state, the questionnaire or the terms, and handles the
 * questionnaire's result. A touch reports the current state as done and then looks at the state
 * again. The result arrives at Question as a message, is traded with the server for rewards, and
 * these are added to the user's lists before the panel closes and the tutorial ends.
 */
#include "tutorials/QuestionScene.h"

#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "shell/DelegateWizard.h"
#include "shell/Item.h"
#include "shell/LoadingPanel.h"
#include "shell/Monster.h"
#include "shell/RequestPaths.h"
#include "shell/ServerLink.h"
#include "shell/VelLib.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "tutorials/TutorialManager.h"

#include <memory>

namespace tutorials {

namespace {
using cutscenes::E_TUTORIAL_STATE;
using shell::ServerLink;

// Takes the index as a number or as text, so 12 and "12" both give 12. A missing field or another
// type gives 0.
int indexOf(const engine::Json& record) {
    const auto it = record.find("index");
    if (it == record.end()) return 0;
    if (it->is_number_integer()) return it->get<int>();
    if (!it->is_string()) return 0;
    return engine::text::toInt(it->get<std::string>());
}

// A missing key and one that is not text both come back as an empty string.
std::string keyOf(const engine::Json& record, const char* name) {
    const auto it = record.find(name);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

void QuestionScene::describe(engine::TypeInfo<QuestionScene>& t) {
    t.base<engine::Behaviour>();
    t.method("changeState", &QuestionScene::changeState);
    t.method("OnTouch", &QuestionScene::OnTouch);
    t.method("Question", &QuestionScene::Question);
    t.method("EndQuestion", &QuestionScene::EndQuestion);
}

void QuestionScene::awake() {
    // No window may be registered yet; closing none is fine.
    shell::DelegateWizard::uiAllWindowClose();
    shell::LoadingPanel::find().hide();
}

void QuestionScene::start() { changeState(); }

void QuestionScene::changeState() {
    auto& story = cutscenes::RN_Mgr::_Instance();
    // Comes before TS_State is read, so that the state used is the one this check leaves.
    story.Chk_TS_State();
    // Kept as a member because OnTouch reports it later.
    _eTS_State = static_cast<int>(story.TS_State());
    // Two states open a panel; in the others the scene stays as it is and the touch area is left
    // alone.
    if (_eTS_State == static_cast<int>(E_TUTORIAL_STATE::TS_QUESTION)) {
        if (shell::SoundManager::my) shell::SoundManager::my->bgmSoundPlay("attribute", true);
        setActive("UI Root/Collider", false);
        setActive("UI Root/Question", true);
    } else if (_eTS_State == static_cast<int>(E_TUTORIAL_STATE::TS_PROVISION)) {
        setActive("UI Root/Collider", false);
        setActive("UI Root/Provision", true);
    }
}

void QuestionScene::OnTouch() {
    // One touch counts; later ones would report a state again.
    if (_bEnd) return;
    _bEnd = true;
    if (shell::SoundManager::my) shell::SoundManager::my->effectSoundStop();
    // Must come before changeState, which overwrites _eTS_State with the new state.
    shell::VelLib::setTutorialListUpdate(std::to_string(_eTS_State));
    changeState();
}

// Called by name with the questionnaire's attribute, 1 to 4, which goes to the server as text.
void QuestionScene::Question(int nSelectIdx) {
    const std::string reply = ServerLink::request(shell::requestpath::kSelectionReward, ServerLink::Method::POST,
                                                  {{"select", std::to_string(nSelectIdx)}});
    // The shortest JSON object, "{}", has two characters, so a shorter reply holds no reward. The
    // return comes before EndQuestion, so the panel stays open.
    if (reply.size() < 2) {
        ELOG_WARN("question scene: the selection reward answered \"{}\"", reply);
        return;
    }
    addReward(reply);
    // Runs even if addReward could not use the reply, because that method logs or returns without
    // reporting back.
    EndQuestion();
}

// The two rewards are independent: a reply with only "reward2" adds the item and no monster.
void QuestionScene::addReward(const std::string& reply) {
    std::string error;
    auto parsed = engine::parseJson(reply, &error);
    if (!parsed || !parsed->is_object()) {
        ELOG_ERROR("question scene: the selection reward is no JSON object ({})", error);
        return;
    }
    auto& info = shell::UserData::userInfo;
    auto save = shell::UserData::getUserSaveData();
    // The lists belong to the user info, so without it nothing can be added. Save data is
    // optional: without it the lists still grow and no key is noted.
    if (!info) return;
    // Both go behind the last slot; their keys name that slot, so a hero that wears the reward
    // finds it there.
    if (auto it = parsed->find("reward1"); it != parsed->end() && it->is_object()) {
        const std::string key = keyOf(*it, "f_key");
        info->hasMonster.push_back(std::make_shared<shell::Monster>(indexOf(*it), key, 0.0f, 0));
        // The slot is read after the push, so it is the new entry's own: a list of four grows to
        // five and the key maps to 4.
        if (save) save->invenMonIndexDic[key] = static_cast<int>(info->hasMonster.size()) - 1;
    }
    if (auto it = parsed->find("reward2"); it != parsed->end() && it->is_object()) {
        // Items name their key "i_key" where monsters use "f_key", and they have their own list
        // and dictionary, so their slots are counted separately.
        const std::string key = keyOf(*it, "i_key");
        info->hasItem.push_back(std::make_shared<shell::Item>(indexOf(*it), key, 0.0f, 0));
        if (save) save->invenItemIndexDic[key] = static_cast<int>(info->hasItem.size()) - 1;
    }
}

// Registered with the engine too, so it can be called by name without a result. It takes no part
// in the rewards.
void QuestionScene::EndQuestion() {
    setActive("UI Root/Question", false);
    if (shell::SoundManager::my) shell::SoundManager::my->effectSoundStop();
    if (TutorialManager* manager = TutorialManager::My()) manager->endTutorial();
}

// Paths are searched below this component's own object. A missing one is logged and skipped, so
// the rest of the state change still happens.
void QuestionScene::setActive(const char* path, bool on) const {
    auto* t = transform()->find(path);
    if (t) t->gameObject()->setActive(on);
    else ELOG_ERROR("content error: \"Question Scene\" has no \"{}\"", path);
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::QuestionScene)
