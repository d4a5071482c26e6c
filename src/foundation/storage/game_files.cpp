/*
 * Turns a name into a path in the storage folder and passes the text through SecretTool both ways,
 * so what reaches the disk is enciphered.
 */
#include "foundation/storage/game_files.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "foundation/storage/secret_tool.h"

namespace quillon {

std::filesystem::path StorageTool::PlatformFolder() {
  return kPlatform == Platform::IPhone ? DefaultDataFolder() / "tessel" : DefaultDataFolder();
}

// Joining an empty name is what adds the closing separator.
std::string StorageTool::DefaultPath() { return (DataFolder() / "").string(); }

std::filesystem::path GameTool::FilePath(std::string_view name) { return DataFolder() / fmt::format("{}.txt", name); }

void GameTool::AddFolder(std::string_view name) { CreateFolder(DataFolder() / name); }

std::optional<std::string> GameTool::LoadFile(std::string_view name, std::string_view key) {
  const std::optional<std::string> stored = ReadFile(FilePath(name));
  // A missing file is an ordinary answer. A text that does not decipher must not look the same, or
  // a caller could take a stored file for absent and write over it.
  if (!stored) return std::nullopt;
  std::optional<std::string> text = SecretTool::RijndaelDecrypt(*stored, key);
  if (!text) Fail("Cannot decipher {}", FilePath(name).string());
  return text;
}

void GameTool::SaveFile(std::string_view name, std::string_view key, std::string_view data) {
  // The text is enciphered in full before ReplaceFile starts, so a failure there leaves the old
  // file untouched.
  ReplaceFile(FilePath(name), SecretTool::RijndaelEncrypt(data, key));
}

void GameTool::DelFile(std::string_view name) { RemoveFile(FilePath(name)); }

}  // namespace quillon
