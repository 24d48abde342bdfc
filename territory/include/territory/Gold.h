#pragma once
// The gold-mine screen's controller `Gold` on the scene object "GoldMine" of the scene "Gold":
// one production line per `Mine` record of the player state, in list order. A line's miners add
// gold once per whole minute since its start time, at the sum of their abilities ("itypeability"
// of sheet "follower"), up to the capacity of its storage level ("ivisiblesupply" of sheet
// "minebuild"); every line is redrawn at once and once a second. Touching a cart collects (the
// collect request has no server rule yet, so it says "준비중입니다."), touching the house opens the
// miner popup. The cart and line extensions, the miner rules the popup calls and the add-icon
// menu are here too. Nothing the screen changes is saved: the records live in memory.
#include "engine/Component.h"
#include "engine/JsonFwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace shell {
class Mine;
class Monster;
}  // namespace shell

namespace territory {

class GoldMineUI;
class GoldMinePopup;

class Gold : public engine::Behaviour {
public:
    static constexpr const char* kLinePrefix = "Production Mine_AA_";
    static constexpr const char* kEndPiece = "Production Mine_Side_All";
    static constexpr float kLineStep = 1440;
    static constexpr int kMaxLines = 15;
    static constexpr const char* kMineUI = "UI Root/VelUI/GoldMineUI";
    static constexpr const char* kPopup = "UI Root/VelUI/GoldMineUI/GoldMinePopup";
    static constexpr const char* kResourceBar = "UI Root/VelUI/ResourceTap";
    static constexpr const char* kNotReady = "준비중입니다.";
    static constexpr const char* kMaxStorage = "최대 확장 레벨입니다.";
    static constexpr const char* kAskStorage = "에 광산 저장고를 확장 하시겠습니까?";
    static constexpr const char* kAskLine = "에 확장하시겠습니까?";
    static constexpr const char* kPoorGold = "골드가 부족합니다.";
    static constexpr const char* kTooManyLines = "광산라인 최대 허용치를 초과하는 요청입니다.";
    static constexpr const char* kMineLevelLines = "광산레벨이 허용하는 라인수를 벗어난 요청입니다.";
    // The random waits of the miners' placement and work, from a stream of their own.
    static constexpr const char* kRandomStream = "goldmine";

    // One line, a value copied on every read of the list; every change is written back at `nLine`.
    struct STMineLine {
        STMineLine() = default;
        explicit STMineLine(std::string lineName);
        // Recounts the miners over every data index of the record.
        void ResetActiveFollowerCount();

        bool isActive = false;
        int nLine = 0;
        std::string strLineName;
        std::string strLineObjName;
        int64_t nMineStartTime = 0;  // -1: no start time
        int nActiveFollowerCount = 0;
        std::shared_ptr<shell::Mine> mine;
    };

    static void describe(engine::TypeInfo<Gold>& t);
    // The screen of the scene now open (the real one or a guided copy); none before one opens.
    static Gold* screen();
    void onEnable() override;
    void start() override;

    // The mine loader with the line build as its success.
    void RequestMineInfo();
    void UpdateLineData();
    // The accrued gold of a line, uncapped, as decimal text.
    std::string getNowGold(const STMineLine& line) const;
    // The capacity of the line's storage level; none (a logged content error, once per level) when
    // sheet "minebuild" has no such level.
    std::optional<int64_t> capacity(const STMineLine& line);
    // The accrued gold lowered to the capacity, then raised to 0.
    int64_t storedGold(const STMineLine& line);
    void setLineGuage(const STMineLine& line);
    void setLineCart(const STMineLine& line);
    virtual void setLineButtons(const STMineLine& line);
    void DeActiveLineAnimation(int line);
    void CreateMiner(engine::GameObject* lineObject, int slot, const std::string& templateName);
    void DeleteMiner(engine::GameObject* lineObject, int slot);
    void touchItem(engine::GameObject* obj);
    // The collect reply: "gatherGold" and "gatherTime".
    void GoldGet(int line, const engine::Json& reply);
    void OnRelease();

    // Miners (the popup's rules).
    bool IsEquipedFollower(const shell::Monster& follower) const;
    bool EquipMiner(int line, int slot, const shell::Monster& follower);
    void ReleaseEquipedMiner(const shell::Monster& follower);
    void ReOpenPopup(int line);
    void PopupButtonTouch(engine::GameObject* obj);
    void RequestEquip(const std::string& key, const std::string& line, const std::string& slot);
    void RequestEquipOff(const std::string& key, const std::string& line, const std::string& slot);

    // Extensions and the add-icon menu.
    void ExtendButtonTouch(engine::GameObject* obj);
    void ExtendButtonTouchYes();
    void GoldCartExtention(int line);
    void touchLineExtentionIcon(engine::GameObject* obj = nullptr);
    void LineExtentionPopupYes();
    void RequestLineExtention();
    void addIcon(engine::GameObject* obj);

    // The line's scene object under "GoldMine" ("Production Mine_AA_" + number); none when missing.
    engine::GameObject* lineObject(int line) const;
    // The line whose object is `obj` or holds it as `levels` parents up; none without a record.
    std::optional<int> lineOf(engine::GameObject* obj, int levels) const;

    engine::Ref<engine::GameObject> addIcons;
    engine::Ref<GoldMineUI> goldMineUI;
    engine::Ref<GoldMinePopup> goldMinePopup;
    engine::Ref<engine::GameObject> gameScene;
    engine::Ref<Gold> goldMine;
    int nSelectedLine = -1;
    int nGoldEffectLine = -1;
    int nGoldEffectCount = 0;
    int nCartExtentionEffectLine = -1;
    int nMaxStorageLevel = 0;
    std::vector<STMineLine> listMineLines;

protected:
    // The screen's panel and its popup under "GameScene"; a guided copy has panels of its own.
    virtual const char* mineUIPath() const { return kMineUI; }
    virtual const char* popupPath() const { return kPopup; }
    // Called once the lines stand, before their first drawing.
    virtual void linesBuilt() {}
    engine::Transform* underRoot(const std::string& path) const;
    engine::Transform* lineChild(int line, const std::string& path) const;

private:
    void buildLines();
    void writeBack(const STMineLine& line);
    void showOk(const char* text) const;
    double randomWait();
    engine::Routine CreateMiners();
    engine::Routine CreateLineMiners(STMineLine line);
    engine::Routine ActiveLineAnimation(int line);
    engine::Routine PlayMinerAnimation(engine::Ref<engine::GameObject> model);
    engine::Routine SetManyGoldEffect(int line, int coins);
    engine::Routine ToastClose();
    engine::Routine GoldCartExtentionEnd(int line, std::string from, std::string to);
    std::set<int> reportedLevels_;
    mutable std::set<int> reportedFollowers_;
};

}  // namespace territory
