#pragma once
// The resource figures' refresh: every live resource label adds its redraw to `labelUpdate`, and
// whatever changes a resource invokes it. Only the multicast is built so far; the label itself
// arrives with the window hub.
#include "shell/CustomDelegate.h"

namespace shell {

class ResLabel {
public:
    using LabelUpdate = CustomDelegate;

    static LabelUpdate labelUpdate;
    // Redraws every live resource label; nothing without one.
    static void labelsUpdate() { labelUpdate(); }
};

}  // namespace shell
