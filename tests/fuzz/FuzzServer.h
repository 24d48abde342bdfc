#pragma once
// The game server for the fuzz targets: one world per process on the demo content's sheets,
// and for every input a new server on an empty (or given) storage folder.
#include "server/CLogicClients.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzz {

// The save files in a fixed order (the save-file target's input gives them line by line).
extern const std::vector<const char*> kSaveFiles;

// A request as the fuzz inputs write it, one a line: "METHOD PATH KEY=VALUE&KEY=VALUE".
struct RequestLine {
    server::CLogicClients::HTTPMethod method;
    std::string path;
    server::Form form;
};
RequestLine parseRequest(std::string_view line);

// Drops the previous server, writes the given save files (name, one-line text) into an emptied
// storage folder, and starts a new server with `init`, as the game does.
server::CLogicClients& freshServer(const std::vector<std::pair<std::string, std::string>>& files = {});

// Every save file the server rewrote (its text differs from what the input gave) must be one
// line of JSON ending in a line break; anything else aborts.
void checkRewrittenFiles(const std::vector<std::pair<std::string, std::string>>& given);

}  // namespace fuzz
