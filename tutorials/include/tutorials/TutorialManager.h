#pragma once
// The tutorial manager on "GameScene/SingletonObject/TutorialManager": it holds the tutorial table
// (id to scene, filled by the root scene's content), picks the next tutorial not yet recorded,
// records finished ones through the local server and routes the game to the next scene, or home
// when none is left. It also places the guide arrow and shows and hides the lock badges.
#include "engine/Component.h"
#include "engine/Math.h"
#include "shell/CustomDelegate.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Transform;
}

namespace tutorials {

class TutorialManager : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<TutorialManager>& t);
    static constexpr const char* kPath = "SingletonObject/TutorialManager";
    static constexpr const char* kEnd = "end";

    // The manager under the root "GameScene", found on first use and kept; null (logged) without one.
    static TutorialManager* My();
    static engine::Ref<TutorialManager> my;

    void awake() override;

    bool IsTutorial() const { return curTutorialName != kEnd; }
    // The next tutorial scene, or "end" when every entry is recorded.
    std::string goToTutorial();
    // Records the current tutorial and opens the next scene; nothing after "end".
    void endTutorial();
    // Records a tutorial id in the plain form (`shell::VelLib::setTutorialListUpdate`): true when
    // the server took it and the player's list has it now.
    static bool record(const std::string& id);

    // The floating text box: row `row` of a tutorial text sheet (column "sdialogue" in the
    // language's column, "" when unreadable) as a pooled label at (0.5, 0.73) of `camera`'s view.
    // The caller keeps the label and ends it with "despawn"; none (logged) without pool or camera.
    static constexpr engine::Vec2 kTextBoxPoint{0.5f, 0.73f};
    static std::string sheetText(const char* sheet, int row);
    static engine::GameObject* textBox(const char* sheet, int row, engine::Camera* camera);
    // The camera of the overlays' text boxes, "UI Root/UI Camera" under "GameScene"; null (a content
    // error naming `who`, whose texts then stay hidden) without one.
    static engine::Camera* uiCamera(const char* who);

    // The unlock sequence of the badge registered under the button name; `del` runs when it ends.
    // With no badge registered there is nothing to wait for: logged, and `del` runs at once.
    void tutorialUnLock(const std::string& name, shell::CustomDelegate del);
    // Shows or hides the badge registered under the name; nothing for an unknown name.
    void tutorialLockIconSetActive(bool isEnable, const std::string& name);
    void tutorialLockIconAllSetActive(bool isEnable);
    // Places (or removes) the guide arrow beside the badge registered under `name` (nothing for
    // an unknown name), at the given local position and rotation (zero when not given).
    void tutorialGuideSetActive(bool isEnable, const std::string& name, bool isTouch);
    void tutorialGuideSetActive(bool isEnable, const std::string& name, engine::Vec3 localPosition, bool isTouch);
    void tutorialGuideSetActive(bool isEnable, const std::string& name, engine::Vec3 localPosition,
                                engine::Vec3 localEulerAngles, bool isTouch);
    // Beside `target`, at scale one on the layer "UI".
    void tutorialGuideSetActive(bool isEnable, engine::Transform* target, engine::Vec3 localPosition,
                                engine::Vec3 localEulerAngles, bool isTouch);
    // Places (or removes) the guide arrow "TutorialGuide" as a sibling of `target`.
    void tutorialGuideSetActive(bool isEnable, engine::Transform* target, engine::Vec3 localPosition,
                                engine::Vec3 localEulerAngles, engine::Vec3 localScale, bool isTouch,
                                const std::string& layerName);

    std::vector<std::string> tutorialIndex;
    std::vector<std::string> tutoriaSceneName;
    std::map<std::string, std::string> tutorialDic;
    std::map<std::string, engine::Ref<engine::GameObject>> tutorialLockIconDic;
    bool isStart = false;
    std::vector<std::string> tutorialKeyList;
    int curTutorialIndex = -1;
    std::string curTutorialName;

private:
    bool recorded(const std::string& id) const;
    void openNext(const std::string& next);
};

}  // namespace tutorials
