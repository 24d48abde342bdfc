#pragma once
// One hero the raid room can invite: its row in the invite list, the placeholder nickname shown
// for it and its position in the player's hero list.
#include <string>

namespace worldmap {

class RaidInfo {
public:
    int Idx() const { return _nIdx; }
    void Idx(int v) { _nIdx = v; }
    const std::string& Name() const { return _strName; }
    void Name(std::string v) { _strName = std::move(v); }
    int CharListIdx() const { return _nCharListIdx; }
    void CharListIdx(int v) { _nCharListIdx = v; }

private:
    int _nIdx = 0;
    std::string _strName;
    int _nCharListIdx = 0;
};

}  // namespace worldmap
