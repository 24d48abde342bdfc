#pragma once
// One mission stage of a territory: a stage (its index, clear count and clear time) and the
// server's clear mark.
#include "shell/Stage.h"

namespace shell {

class Mission : public Stage {
public:
    int missionClear = 0;
};

}  // namespace shell
