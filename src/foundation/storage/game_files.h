// The enciphered text files in the storage folder. A name is relative to that folder and gains ".txt".
// Every failure throws an Error that names the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

namespace StorageTool {

// Where the files are kept unless the settings name another folder.
std::filesystem::path PlatformFolder();
// The storage folder, ending in "/".
std::string DefaultPath();

}  // namespace StorageTool

namespace GameTool {

std::filesystem::path FilePath(std::string_view name);

void AddFolder(std::string_view name);
// Nothing when there is no such file. One that does not decipher throws.
std::optional<std::string> LoadFile(std::string_view name, std::string_view key);
// The old file stays whole until the new one is on disk.
void SaveFile(std::string_view name, std::string_view key, std::string_view data);
void DelFile(std::string_view name);

}  // namespace GameTool
}  // namespace quillon
