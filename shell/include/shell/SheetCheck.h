#pragma once
// The content check for table sheets: every sheet asset under Xml/ and Json/ goes through the
// table store's own readers; the sheets that fail.
namespace engine {
class World;
}

namespace shell {

int checkSheets(engine::World& w);

}  // namespace shell
