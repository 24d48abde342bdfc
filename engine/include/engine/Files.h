#pragma once
// Reading and writing whole files. A write goes to a temporary file that is flushed, synced and
// renamed over the target, so a reader sees the old file or the new one, never a part.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::files {

namespace fs = std::filesystem;

// False (logged) when the file could not be written; the previous file is then untouched.
// `mode` is the new file's permission bits (0644: others may read; 0600: the owner only).
bool writeAtomic(const fs::path& path, std::string_view data, unsigned mode = 0644);
std::optional<std::string> read(const fs::path& path);
// Moves a bad file aside ("NAME.corrupt-N") so it is kept, and returns the new path.
std::optional<fs::path> keepAside(const fs::path& path);
// What stands at `path` when something is there that is no regular file (nor a link to one):
// "a folder", "a named pipe", "a socket", "a device", "a link to nothing" or "something that is
// not a file"; none when nothing is there or it is a regular file. Stored files are checked
// with it before they are opened, since opening a named pipe waits for a writer for ever.
std::optional<std::string> notRegularFile(const fs::path& path);
// Removes the temporary files an interrupted `writeAtomic` left directly in `dir` (".NAME.tmpXXXXXX";
// nothing else, no subfolders) and returns how many went; a count above zero is logged once.
size_t removeStaleTemporaries(const fs::path& dir);
// The per-user data folder: $XDG_DATA_HOME/morvane or ~/.local/share/morvane.
fs::path defaultStorageDir();

}  // namespace engine::files
