/*
 * Fills the side of the stage panel that belongs to the current selection. applyTab switches
 * between the two tabs, while story, tribute and mission each take an index as text, turn it into
 * a row of a data sheet and write labels and icons into child objects found by path. The class
 * holds nothing but a reference to StageSelect: the open tab and the indices behind the shown
 * icons go into that panel's storyTabOn, monIndex and rewordIndex.
 */
#include "StageSidePanels.h"

#include "PanelWidgets.h"
#include "StageList.h"
#include "StageRecords.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "worldmap/StageSelect.h"

namespace worldmap {

namespace {

using namespace panel;

// A star time in whole seconds: "M분 S초" from a minute on, else "S초".
std::string starTime(int seconds) {
    // The minute form starts at exactly 60: 59 gives "59초", 60 gives "1분 0초" and 75 gives "1분
    // 15초".
    if (seconds >= 60)
        return std::to_string(seconds / 60) + text("분 ") + std::to_string(seconds % 60) + text("초");
    return std::to_string(seconds) + text("초");
}

}  // namespace

StageSidePanels::StageSidePanels(StageSelect& panel) : panel_(panel) {}

// The tab is recognised by its object's name, and the other tab's sprite is reached through the
// shared parent, so the two have to be siblings named "Story" and "Mission". The tab must not be
// null. With any other name nothing on the panel changes.
bool StageSidePanels::applyTab(engine::GameObject* tab) {
    engine::Transform* tabs = tab->transform()->parent();
    engine::Transform* self = panel_.transform();
    if (tab->name() == "Story") {
        panel_.storyTabOn = true;
        showSprite(tab->getComponent<engine::ui::Sprite>(), "Button_StoryOn");
        showSprite(tabs, "Mission", "Button_MissionOFF");
        setShown(self, "Story", true);
        setShown(self, "ContinentInfo", false);
        return true;
    }
    if (tab->name() == "Mission") {
        panel_.storyTabOn = false;
        showSprite(tab->getComponent<engine::ui::Sprite>(), "Button_MissionOn");
        showSprite(tabs, "Story", "Button_StoryOff");
        setShown(self, "Story", false);
        if (childAt(self, "ContinentInfo")) {
            // The counts are hidden before the panel comes up, so it opens without numbers;
            // tribute() later writes each count and shows it again.
            for (int k = 1; k <= 3; ++k) setShown(self, "ContinentInfo/Reward_Icon/Reward_" + std::to_string(k) + "/Count", false);
            setShown(self, "ContinentInfo", true);
        }
        return true;
    }
    ELOG_ERROR("stage panel: \"{}\" is no tab", tab->name());
    return false;
}

// The row is looked up once and serves both the enemies and the times; the medal needs only the
// stage, because it is taken from the stage's entry in the list. A stage without a row leaves the
// panel as it was.
void StageSidePanels::story(const std::string& stage) {
    const int row = rowOf(StageSelect::kStorySheet, "istageindex", stage);
    if (row < 0) return;
    storyEnemies(row);
    storyTimes(row, stage);
    storyMedal(stage);
}

void StageSidePanels::storyEnemies(int row) {
    engine::Transform* self = panel_.transform();
    const auto* parser = shell::AutoXmlParser::Instance.get();
    for (int j = 1; j <= 3; ++j) {
        // Slot j is counted from 1 in the sheet, by letter in the scene and from 0 in monIndex: j
        // = 2 reads "imobinfo2", draws on Mon_B and stores in monIndex[1].
        const std::string icon = std::string("Story/Monster_icon/Mon_") + static_cast<char>('A' + j - 1);
        const std::string& mob = cell(StageSelect::kStorySheet, "imobinfo" + std::to_string(j), row);
        // "0" and "-1" are markers rather than enemy indices, so they get fixed icons and are not
        // stored in monIndex.
        if (mob == "0") {
            showSprite(self, icon, kNoEnemyIcon);
        } else if (mob == "-1") {
            showSprite(self, icon, kEmptyIcon);
        } else {
            panel_.monIndex[static_cast<size_t>(j - 1)] = mob;
            showSprite(self, icon, parser ? parser->getAttributeFind("normalmob", "idataindex", mob, "iiconindex") : "");
        }
    }
}

void StageSidePanels::storyTimes(int row, const std::string& stage) {
    for (int j = 1; j <= 3; ++j) {
        const std::string& time = cell(StageSelect::kStorySheet, "itime" + std::to_string(j), row);
        const auto seconds = engine::text::parseInt(time);
        // A time that does not parse is logged and its label is set to empty text, so the previous
        // stage's time does not stay on view.
        if (!seconds) ELOG_ERROR("stage panel: \"itime{}\" of stage {} is no whole number: \"{}\"", j, stage, time);
        setText(panel_.transform(), "Story/Map/timeLabel" + std::to_string(j), seconds ? starTime(*seconds) : std::string());
    }
}

void StageSidePanels::storyMedal(const std::string& stage) {
    auto* order = spriteAt(panel_.transform(), "Story/Map/Order");
    // The medal is copied from the sprite the list entry already shows, so the entry has to be up
    // to date before this runs. Atlas and sprite name are taken together, as the name is looked up
    // in its atlas.
    auto* medal = spriteAt(StageList(panel_).entries(), std::string(kStoryEntry) + stage + "/Order");
    if (order) {
        order->setAtlas(medal ? medal->atlas() : nullptr);
        order->setSpriteName(medal ? medal->spriteName() : std::string());
    }
}

void StageSidePanels::tribute(const std::string& tribute) {
    engine::Transform* info = panel_.transform()->find("ContinentInfo");
    if (!info) return;
    // Tribute indices start at kFirstTribute, which becomes row 0, and kFirstTribute + 2 becomes
    // row 2. The fallback for text that is no number is one below the first, which ends as row -1.
    const int row = engine::text::toInt(tribute, kFirstTribute - 1) - kFirstTribute;
    const char* columns[] = {"Honor_3", "Gold_2", "Dia_1"};
    for (int k = 1; k <= 3; ++k) {
        const std::string count = "Reward_Icon/Reward_" + std::to_string(k) + "/Count";
        setText(info, count, cell("continent", columns[k - 1], row));
        setShown(info, count, true);
    }
    info->gameObject()->setActive(true);
}

void StageSidePanels::mission(const std::string& mission) {
    const char* sheet = StageSelect::kMissionSheet;
    const int row = rowOf(sheet, "imissionindex", mission);
    engine::Transform* self = panel_.transform();
    setText(self, "Mission/Scroll View/Label", cell(sheet, lang("sdescription"), row));
    // The view goes back to its start after the new text is set, so a position scrolled to in an
    // earlier description does not carry over.
    if (engine::Transform* scroll = childAt(self, "Mission/Scroll View"))
        if (auto* view = scroll->gameObject()->getComponent<engine::ui::ScrollView>()) view->resetPosition();
    struct Reward {
        const char* column;
        const char* sheet;
        const char* key;
    };
    // Each entry names the mission column holding the reward's index, then the sheet and key
    // column where its icon is found. The order here is the order in which the icon slots are
    // filled.
    static const Reward rewards[] = {{"ifollower2", "follower", "idataindex"},
                                     {"iweapon2", "arms", "iitemdataindex"},
                                     {"parmor2", "armor", "iitemdataindex"},
                                     {"passistequip2", "accessary", "iitemdataindex"}};
    const auto* parser = shell::AutoXmlParser::Instance.get();
    size_t k = 0;
    for (const auto& r : rewards) {
        const std::string& index = cell(sheet, r.column, row);
        // k moves on only for a reward that exists, so the icons close up without gaps: with "-1"
        // for the follower and "12" for the weapon, the weapon lands in Item_A and rewordIndex[0].
        // The size check keeps the write below inside rewordIndex.
        if (index == "-1" || index.empty() || k >= panel_.rewordIndex.size()) continue;
        panel_.rewordIndex[k] = index;
        showSprite(self, std::string("Mission/Item_icon/Item_") + static_cast<char>('A' + k),
                   parser ? parser->getAttributeFind(r.sheet, r.key, index, "iiconindex") : "");
        ++k;
    }
}

}  // namespace worldmap
