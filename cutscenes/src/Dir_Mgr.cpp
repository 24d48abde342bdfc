/*
 * Holds the table of which cut-scene heroes stand battle-ready and which calm, and turns an entry
 * into the idle clip to play. `awake` registers the instance and creates the table, and
 * `onDisable` drops both, so table calls belong between the two. The remaining helpers need no
 * table: they translate the sheet's animation codes and match heroes to the user's roster by class
 * digit.
 */
#include "cutscenes/Dir_Mgr.h"

#include "engine/Describe.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "shell/Char.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"


namespace cutscenes {

Dir_Mgr* Dir_Mgr::_instance = nullptr;

void Dir_Mgr::describe(engine::TypeInfo<Dir_Mgr>& t) { t.base<engine::Behaviour>(); }

Dir_Mgr& Dir_Mgr::_Instance() {
    if (_instance) return *_instance;
    // Nothing registered: a bare instance with no table, so every table operation is refused.
    static Dir_Mgr bare;
    // Never stored in `_instance`, so a `Dir_Mgr` that awakes later is returned from the next call
    // on.
    return bare;
}

void Dir_Mgr::awake() {
    _instance = this;
    _dicCharacterIdleState.emplace();
}

void Dir_Mgr::onDisable() {
    _dicCharacterIdleState.reset();
    // Another instance may have registered since; it must stay registered.
    if (_instance == this) _instance = nullptr;
}

std::string Dir_Mgr::XmlToAni(const std::string& strAniIdx) {
    if (strAniIdx == "01") return "Walk01";
    if (strAniIdx == "02") return "Move01";
    if (strAniIdx == "03") return "Attak01";
    if (strAniIdx == "04") return "Damage01";
    // Any other code, the empty one included, idles.
    return "Idle01";
}

bool Dir_Mgr::hasTable(const char* op) const {
    if (_dicCharacterIdleState) return true;
    ELOG_ERROR("cut-scene actors: {} without a registered Dir_Mgr", op);
    return false;
}

void Dir_Mgr::AddCharDic(const std::string& strCharIdx, bool bBattle) {
    if (!hasTable("AddCharDic")) return;
    _dicCharacterIdleState->emplace(strCharIdx, bBattle);  // a present id keeps its entry
}

// Overwrites the state or adds a missing id, whereas `AddCharDic` cannot change a state already
// there.
void Dir_Mgr::ReplaceCharDic(const std::string& strCharIdx, bool bBattle) {
    if (!hasTable("ReplaceCharDic")) return;
    (*_dicCharacterIdleState)[strCharIdx] = bBattle;
}

std::string Dir_Mgr::GetCharDicIdleState(const std::string& strCharIdx) const {
    if (!hasTable("GetCharDicIdleState")) return "Idle03";
    auto it = _dicCharacterIdleState->find(strCharIdx);
    if (it == _dicCharacterIdleState->end()) {
        ELOG_ERROR("content error: cut-scene hero \"{}\" has no idle state; it idles calm", strCharIdx);
        return "Idle03";
    }
    return it->second ? "Dir02" : "Idle03";
}

// The fifth digit from the right: 1234567 / 10000 is 123, and 123 % 10 gives 3. Text that is no
// number gives -1.
int Dir_Mgr::classDigit(const std::string& strCharIdx) {
    const std::optional<int64_t> n = engine::text::parseInt64(strCharIdx);
    if (!n) return -1;
    return static_cast<int>((*n / 10000) % 10);
}

// Returns a position in the roster, not an id: the first character sharing the class digit, or -1
// when there is none.
int Dir_Mgr::GetContainCharIdx(const std::string& strCharIdx) {
    const int digit = classDigit(strCharIdx);
    if (digit < 0 || !shell::UserData::userInfo) return -1;
    const auto& roster = shell::UserData::userInfo->charList;
    for (size_t i = 0; i < roster.size(); ++i)
        if ((roster[i].DefIndex() / 10000) % 10 == digit) return static_cast<int>(i);
    return -1;
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::Dir_Mgr)
