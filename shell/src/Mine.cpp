/*
 * Builds the starting mine, whose kSlots slots each hold an empty follower name and index -1.
 */
#include "shell/Mine.h"

namespace shell {

Mine Mine::first() {
    Mine m;
    m.sequence = 1;
    m.storageLevel = 1;
    m.gatherTime = 0;
    m.equipFollowerList.assign(kSlots, "");
    m.equipFollowerIndexs.assign(kSlots, -1);
    return m;
}

}  // namespace shell
