#pragma once

#include "engine/core/result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using engine::Result;

// Whole-file operations for the data folder. Every failure comes back as a result that names the file
// and the reason; nothing here throws.

Result<std::string> readFile(const std::filesystem::path& file);

// Replaces the file so that a kill or a power cut leaves either the old contents or the new, never
// a mix: the data goes to a temporary name in the same folder, is flushed to the disk, and is then
// renamed over the target (and the folder flushed too, so that the rename itself survives).
Result<void> writeFileAtomically(const std::filesystem::path& file, std::string_view contents);

// The names in a folder (not their paths), sorted by byte value.
Result<std::vector<std::string>> listFolder(const std::filesystem::path& folder);

// Removes a file or an empty folder; a name that does not exist is not an error.
Result<void> removeFile(const std::filesystem::path& file);

// Creates the folder and any missing parents.
Result<void> makeFolders(const std::filesystem::path& folder);

// Joins a name that came from outside (a server, a package, a save) onto a root folder, refusing any
// name that could reach outside it: absolute names, ".." anywhere, backslashes, NUL bytes, and names
// whose existing part leads out through a symbolic link. The answer is the joined path.
Result<std::filesystem::path> resolveInside(const std::filesystem::path& root, std::string_view relative);

} // namespace platform
