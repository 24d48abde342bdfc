#pragma once
// A hero's experience panel on the result podium (a copy of the template "char"): "LV." + level
// + " " + name, the experience "exp/end of the level" and its gauge. Filled by `nameSet`, it counts
// the battle's gain up 2 s later over 1.4 s, one level per update, shows "Levelup" at the first
// level-up and writes level and experience back into the hero record when the count ends. A panel
// destroyed before that applies the whole gain at once. Level 30 is the cap: nothing is counted.
#include "engine/Component.h"

#include <string>

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace battle_hud {

class ResultCharInfo : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ResultCharInfo>& t);

    static constexpr int kMaxLevel = 30;
    static constexpr double kCountDelay = 2.0;
    static constexpr double kCountSeconds = 1.4;
    static constexpr const char* kPlayerNamePlaceholder = "유저입력";

    // Fills the panel for the hero at list index `heroIndex`; only the first call counts.
    void nameSet(int heroIndex);
    void getExpInvoke();
    // One step of the count-up: the gain so far.
    void expGet(float gained);
    void expGetSave();
    void setName(const std::string& text);
    // The displayed total experience; one level-up at most per call.
    void setExp(int value);
    engine::ui::Label* ExpLabel();

    void onDestroy() override;

    int charIndex = 0;
    std::string sheetName;
    std::string name;
    int level = 0;
    int backlevelExp = 0;
    int exp = 0;
    int curExp = 0;
    int getExp = 0;
    int nextExp = 0;
    int tempExp = 0;
    bool isNameSet = false;
    bool isLevelUp = false;
    bool isSave = false;

private:
    // "iexp" / "itotalexp" of the hero's level sheet at `lv` (0 when the row or cell is missing).
    int levelCell(int lv, const char* column) const;
    void showLevel();
    void showExp();
    bool canRise() const { return level < kMaxLevel && nextExp > 0; }
    engine::ui::Label* labelAt(engine::Ref<engine::ui::Label>& cache, const char* path);

    engine::Ref<engine::ui::Label> mLabel;
    engine::Ref<engine::ui::Sprite> mGage;
    engine::Ref<engine::ui::Label> mExpLabel;
};

}  // namespace battle_hud
