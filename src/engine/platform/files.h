// The files that the game writes. A file is replaced whole or not at all, and every failure throws an Error that
// names the file. All but SetDataFolder may be called from any thread.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// The user's own folder for this game: $XDG_DATA_HOME/quillon, or ~/.local/share/quillon.
std::filesystem::path DefaultDataFolder();
// Throws until one has been set, so that nothing writes into a player's folder by accident.
std::filesystem::path DataFolder();
bool HasDataFolder();
// Creates the folder when it is missing. An empty path leaves the game without one.
void SetDataFolder(const std::filesystem::path& folder);

bool FileExists(const std::filesystem::path& path);
// Nothing when there is no such file; one that is there but cannot be read throws.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// A file's bytes, mapped for reading and shared with every other reader of them, for as long as this lives. Throws
// when the file cannot be read.
class MappedFile {
 public:
  explicit MappedFile(const std::filesystem::path& path);
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::string_view Bytes() const { return {static_cast<const char*>(start_), size_}; }

 private:
  void* start_ = nullptr;
  size_t size_ = 0;
};

// The new content is on disk when this returns. Until then, and after a failure, the old file stands untouched.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);
// Removes what writers of earlier runs, killed while replacing a file of `folder`, left there. For the start of a run.
void RemoveLeftovers(const std::filesystem::path& folder);
// A missing file is no failure.
void RemoveFile(const std::filesystem::path& path);
void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
// With its parents; an existing folder is no failure.
void CreateFolder(const std::filesystem::path& path);

enum class FileStep { Read, Create, Write, Sync, Close, Rename, Remove, MakeFolder };

// While one of these lives, `fails` is asked before each step of each operation, on the thread that takes the step.
// True makes the step fail as a full or broken disk would; it may also end the process there.
class FileFault {
 public:
  explicit FileFault(std::function<bool(FileStep, const std::filesystem::path&)> fails);
  FileFault(const FileFault&) = delete;
  FileFault& operator=(const FileFault&) = delete;
  ~FileFault();
};

}  // namespace quillon
