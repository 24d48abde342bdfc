/*
 * Drives a test map that shows character models and checks whether the data of a touched stage is
 * complete. Enabling it closes the other windows, shows the map HUD and puts one model on each
 * place under "CharPos". A touch takes the object's name as the stage index, collects the stage's
 * rounds, checks each against its sheet and the scenes in the build, and floats a message if
 * something is missing; no stage is started.
 */
#include "worldmap/StageSelectMap.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "shell/AutoXmlParser.h"
#include "shell/DelegateWizard.h"
#include "shell/LanguageMgr.h"
#include "shell/ModelCopy.h"
#include "shell/PublicUILabelView.h"
#include "shell/StageSelectMapUI.h"
#include "worldmap/StageSelect.h"

#include <cstdio>

namespace worldmap {

namespace {

constexpr const char* kRoundSheet = "morvaneround";
constexpr const char* kBossRoundSheet = "morvanebossround";

// The fallback string is static because a reference is returned and must outlive the call. Without
// a sheet store, callers see an empty cell.
const std::string& cellOf(const char* sheet, const char* key, const std::string& value, const char* column) {
    static const std::string none;
    auto* store = shell::AutoXmlParser::Instance.get();
    return store ? store->getAttributeFind(sheet, key, value, column) : none;
}

engine::Transform* underRoot(const char* path) {
    engine::GameObject* root = engine::GameObject::find("GameScene");
    return root ? root->transform()->find(path) : nullptr;
}

}  // namespace

void StageSelectMap::describe(engine::TypeInfo<StageSelectMap>& t) {
    t.base<engine::Behaviour>();
    t.method("touchStage", &StageSelectMap::touchStage);
    t.method("close", &StageSelectMap::close);
}

void StageSelectMap::onEnable() {
    // Closing comes first, because closing all windows after the HUD is turned on could hide it
    // again.
    shell::DelegateWizard::uiAllWindowClose();
    if (engine::Transform* hud = underRoot(shell::StageSelectMapUI::kPath)) hud->gameObject()->setActive(true);
    else ELOG_ERROR("content error: no \"GameScene/{}\" for the test map", shell::StageSelectMapUI::kPath);
    placeModels();
}

void StageSelectMap::placeModels() {
    engine::Transform* places = transform()->find("CharPos");
    if (!places) {
        ELOG_ERROR("content error: the test map has no \"CharPos\"");
        return;
    }
    for (int k = 0; k < places->childCount(); ++k) {
        char name[16];
        // The place's position sets the model: place 2 gets kFirstModel + 2, padded with zeros to
        // eight digits. A model that cannot be made leaves its place empty and the loop goes on.
        std::snprintf(name, sizeof name, "%08d", kFirstModel + k);
        engine::GameObject* copy = shell::ModelCopy::make(world(), name, false);
        if (!copy) continue;
        engine::Transform* t = copy->transform();
        t->setParent(places->child(k), false);
        // Set after the parent, so that the zero position and rotation are measured from the place
        // itself.
        t->setLocalPosition({});
        t->setLocalRotation({});
        t->setLocalScale({kModelScale, kModelScale, kModelScale});
        copy->setActive(true);
    }
}

std::vector<std::string> StageSelectMap::roundsOf(const std::string& stage) {
    std::vector<std::string> rounds;
    const std::string& list = cellOf(StageSelect::kStorySheet, "istageindex", stage, "icamproundsetup");
    // Splits the cell at each slash: "a/b" gives "a" and "b", and "a/" gives "a" and an empty
    // round, which checkRounds then reports. An empty cell adds nothing.
    for (size_t from = 0; !list.empty() && from <= list.size();) {
        const size_t to = list.find('/', from);
        rounds.push_back(list.substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (to == std::string::npos) break;
        from = to + 1;
    }
    // The siege round is appended even when its cell is empty, since checkRounds treats the last
    // element as the boss round.
    rounds.push_back(cellOf(StageSelect::kStorySheet, "istageindex", stage, "isiegewarfare"));
    return rounds;
}

// Goes through all rounds without stopping at the first problem, so the log names each bad one. If
// both kinds of problem occur, the missing data message wins; an empty result means none was
// found.
std::string StageSelectMap::checkRounds(const std::vector<std::string>& rounds) {
    bool dataMissing = false;
    bool sceneMissing = false;
    for (size_t i = 0; i < rounds.size(); ++i) {
        // Of three rounds, the first two are looked up in the round sheet and the third in the
        // boss sheet.
        const char* sheet = i + 1 < rounds.size() ? kRoundSheet : kBossRoundSheet;
        const std::string& scene = cellOf(sheet, "iroundindex", rounds[i], "imapimageindex");
        if (scene.empty()) {
            ELOG_WARN("test map: round \"{}\" is not in \"{}\"", rounds[i], sheet);
            dataMissing = true;
        } else if (engine::World::current().sceneIndex(scene) < 0) {
            ELOG_WARN("test map: round \"{}\" names the map scene \"{}\", which is not in the build", rounds[i], scene);
            sceneMissing = true;
        }
    }
    if (dataMissing) return kNoDataText;
    return sceneMissing ? kNoSceneText : "";
}

void StageSelectMap::touchStage(engine::GameObject* go) {
    if (!go) return;
    roundList = roundsOf(go->name());
    const std::string problem = checkRounds(roundList);
    if (!problem.empty()) showText(shell::LanguageMgr::Instance().getInCodeLanguageString(problem));
}

void StageSelectMap::showText(const std::string& text) {
    // The root's UI camera, as for every floating text over the screen.
    engine::ui::UICamera* ui = engine::ui::UICamera::main(world());
    auto* camera = ui ? ui->gameObject()->getComponent<engine::Camera>() : nullptr;
    if (!camera) ELOG_ERROR("test map: no UI camera to show \"{}\" with", text);
    else shell::PublicUILabelView::publicLabelView(text, camera, {0.5f, 0.7f}, {0.5f, 0.85f}, 4.0f);
}

void StageSelectMap::close() { gameObject()->setActive(false); }

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::StageSelectMap)
