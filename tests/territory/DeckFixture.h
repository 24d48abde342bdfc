#pragma once
// The home world of `HomeFixture` made ready for the deck editor: the map tagged "Territory" with
// six tiles ("041" to "046", one apart), ten hero places with their markers and the forbidden
// ground, the materials and the icon templates the editor makes, a tower template with its
// shadow and see-through part, the deck screen's panel with its bar, buttons and the tower popup,
// and the shared dialog.
#include "HomeFixture.h"

#include <string>

namespace territory {
class Tower_Popup;
}

namespace tests {

struct DeckFixture : HomeFixture {
    DeckFixture();

    // The deck screen shown afresh: the editor found, in mode Normal.
    void show();
    engine::Transform* at(const std::string& path) const;  // under the map
    engine::Transform* ui(const std::string& path) const;  // under the deck panel
    bool shown(engine::Transform* t) const;
    std::string dialog() const;
    std::string material(engine::Transform* part) const;
    territory::Tower_Popup* popup() const;
    // Every child of the tile named `name`.
    int count(engine::Transform* tile, const std::string& name) const;
    // The sheet rows the screen and the popup read: 4 towers, the budget of field level 1.
    void towerSheet(int budget);
};

}  // namespace tests
