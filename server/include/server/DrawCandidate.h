#pragma once
// One row a draw, a combine or a drop may yield: its data index and its strengthening limit.

namespace server {

struct DrawCandidate {
    int dataIndex = 0;
    int maxStrengthenCount = 0;
};

}  // namespace server
