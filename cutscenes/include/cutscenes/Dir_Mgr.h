#pragma once
// The actors' state of one cut-scene, on "Singleton Object/Dir_Mgr" under the scene root: per
// hero id whether the hero stands battle-ready or calm (and so which idle it plays), the
// animation of each of the sheet's action codes, and the player's hero of a given class. The
// component registers itself as the instance when created and unregisters when disabled.
#include "engine/Component.h"

#include <map>
#include <optional>
#include <string>

namespace cutscenes {

class Dir_Mgr : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Dir_Mgr>& t);

    // The registered instance; without one, a bare instance whose table operations fail (logged).
    static Dir_Mgr& _Instance();

    // "01" Walk01, "02" Move01, "03" Attak01, "04" Damage01, anything else Idle01.
    static std::string XmlToAni(const std::string& strAniIdx);
    // Adds the hero's entry; an id already present keeps its entry.
    void AddCharDic(const std::string& strCharIdx, bool bBattle);
    // Sets the hero's entry, adding it when absent.
    void ReplaceCharDic(const std::string& strCharIdx, bool bBattle);
    // "Dir02" battle-ready, "Idle03" calm; an id never added is a logged content error, "Idle03".
    std::string GetCharDicIdleState(const std::string& strCharIdx) const;
    // Roster position of the first hero whose model number has the id's class digit, or -1.
    static int GetContainCharIdx(const std::string& strCharIdx);
    // (number / 10000) mod 10, or -1 when the id is not a number.
    static int classDigit(const std::string& strCharIdx);

    void awake() override;
    void onDisable() override;

    std::optional<std::map<std::string, bool>> _dicCharacterIdleState;

private:
    static Dir_Mgr* _instance;
    bool hasTable(const char* op) const;
};

}  // namespace cutscenes
