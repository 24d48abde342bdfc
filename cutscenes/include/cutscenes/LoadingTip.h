#pragma once
// The tip card "UI Root/RN_UI/LoadingTip" of "GameScene", the receiver of RN_Mgr::LoadLevel's
// "StartLoadingTip". By chance (the first row's "iposition" of sheet "loading": negative 20 %,
// else that share) and once tutorial step "210001" is recorded it shows an untagged row of the
// sheet: title, description, up to five of nine stars and a hero or monster model under "ImgPos"
// or a picture; a touch then loads the scene and hides the card on the next frame. Otherwise the
// scene goes straight to the black loading screen. A number cell that does not parse is a logged
// content error and that scene change loads without a card.
#include "engine/Component.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace cutscenes {

class LoadingTip : public engine::Behaviour {
public:
    static constexpr const char* kSheet = "loading";
    static constexpr const char* kTutorialStep = "210001";
    static constexpr int kStars = 9;

    static void describe(engine::TypeInfo<LoadingTip>& t);
    // Row pools by position tag: 0 the untagged rows, 1 to 5 those tagged so plus the untagged.
    // Built on first use in a run; `resetList` forgets them (a new run's content).
    static std::array<std::vector<int>, 6> _lstIdx;
    static bool listBuilt;
    static void resetList();
    // The stars lit for a star count (1 to 5), numbered 1 to 9.
    static std::vector<int> starsFor(int count);
    // The atlas of a picture number: "ToolTipImage" for 2 and 3, else "ToolTipImage" + n / 2.
    static std::string pictureAtlas(int n);

    void awake() override;
    void onEnable() override;

    void StartLoadingTip(std::string strSceneName);
    void OnTouch();
    void SetList();
    bool SetLoadingTipInfo();

    int _nSelectIdx = -1;
    std::string _strSceneName;

private:
    engine::Routine EndLoadingTip();
    engine::GameObject* child(const std::string& path) const;
    void setText(const char* labelName, const std::string& text);
    void hideCard();
    bool showModel(const std::string& image, int row);
    void playClip(engine::GameObject& model, std::string clip);
    std::optional<int> intCell(const char* column, int row) const;
    const std::string& cell(const char* column, int row) const;
};

}  // namespace cutscenes
