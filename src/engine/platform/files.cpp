/*
 * Replaces a file by writing the new content to a temporary file beside it, forcing that to disk,
 * renaming it over the target and syncing the folder. Failed system calls leave their reason in
 * errno, which FailTo turns into a thrown Error, so nothing may disturb errno in between. One
 * mutex-guarded state holds the data folder and the installed fault, which Sabotaged consults
 * before a step and reports through errno like a real failure. Temporary names carry the writer's
 * thread number, by which a later sweep tells leftovers from files still being written.
 */
#include "engine/platform/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// The mutex guards both fields and is not recursive, so code that holds it must not call
// Sabotaged, DataFolder or HasDataFolder.
struct Shared {
  std::mutex mutex;
  fs::path dataFolder;
  std::function<bool(FileStep, const fs::path&)> fault;
};

Shared& State() {
  static Shared state;
  return state;
}

// Whether a test wants this step to fail; errno then tells of a broken disk.
bool Sabotaged(FileStep step, const fs::path& path) {
  std::unique_lock lock(State().mutex);
  const auto* fault = State().fault ? &State().fault : nullptr;
  lock.unlock();
  if (!fault || !(*fault)(step, path)) return false;
  errno = EIO;
  return true;
}

[[noreturn]] void FailTo(std::string_view verb, const fs::path& path) {
  const std::string reason = std::generic_category().message(errno);
  Fail("Cannot {} {}: {}", verb, path.string(), reason);
}

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }

  int Get() const { return number_; }
  bool IsOpen() const { return number_ >= 0; }
  // The number is given up before the call, so the destructor does not repeat a failed close,
  // which could hit a descriptor that another thread has just opened. True when nothing was open.
  bool Close() { return !IsOpen() || close(std::exchange(number_, -1)) == 0; }

 private:
  int number_;
};

void WriteDurably(const fs::path& path, std::string_view content) {
  // O_TRUNC empties a leftover of the same name, and O_NOFOLLOW makes open fail on a symbolic link
  // instead of writing through it.
  constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW;
  Descriptor file(Sabotaged(FileStep::Create, path) ? -1 : open(path.c_str(), kFlags, S_IRUSR | S_IWUSR));
  if (!file.IsOpen()) FailTo("create", path);
  while (!content.empty()) {
    // One call may take only part: if it accepts 60 of 100 bytes, the next turn offers the other
    // 40. EINTR just repeats the turn.
    const ssize_t written = Sabotaged(FileStep::Write, path) ? -1 : write(file.Get(), content.data(), content.size());
    if (written < 0 && errno != EINTR) FailTo("write", path);
    if (written > 0) content.remove_prefix(written);
  }
  // The flush must precede the caller's rename, or a power cut could leave the final name on a
  // file whose bytes had not reached the disk.
  if (Sabotaged(FileStep::Sync, path) || fsync(file.Get()) != 0) FailTo("flush", path);
  if (Sabotaged(FileStep::Close, path) || !file.Close()) FailTo("close", path);
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : "."; }

// Makes a rename survive a power cut. Some file systems cannot, and the rename has happened either way.
void SyncFolderOf(const fs::path& path) {
  const Descriptor descriptor(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (descriptor.IsOpen()) fsync(descriptor.Get());
}

// A writer that was killed leaves "<name>.<thread>.tmp" behind, which may be as large as a save. The thread, when
// `name` is one of these and `prefix` its "<name>." or empty for any.
std::optional<pid_t> WriterOf(std::string_view name, std::string_view prefix) {
  if (!name.ends_with(".tmp")) return std::nullopt;
  // "save.json.4711.tmp" is cut to "save.json.4711" and split at its last dot, giving thread 4711.
  // The prefix "save.json." matches it, but "save." does not, as everything up to that dot is
  // compared.
  name.remove_suffix(4);
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || (!prefix.empty() && name.substr(0, dot + 1) != prefix)) {
    return std::nullopt;
  }
  pid_t thread = 0;
  const auto [end, error] = std::from_chars(name.data() + dot + 1, name.data() + name.size(), thread);
  if (error != std::errc() || end != name.data() + name.size() || thread <= 0) return std::nullopt;
  return thread;
}

bool MayBeWriting(pid_t thread, bool atStart) {
  // Signal 0 delivers nothing and only tests whether the number is in use. EPERM, for another
  // user's process, still means that it is.
  if (kill(thread, 0) != 0 && errno == ESRCH) return false;
  // At the start no thread of this process has written yet, so the number is an earlier run's, given out again.
  return !(atStart && access(fmt::format("/proc/self/task/{}", thread).c_str(), F_OK) == 0);
}

void RemoveLeftovers(const fs::path& folder, std::string_view prefix, bool atStart) {
  // No write takes this long, so its number now belongs to another process.
  constexpr auto kAbandoned = std::chrono::minutes(10);
  std::error_code error;
  // A folder that cannot be opened gives the end iterator at once, and a failed increment does
  // too, so errors merely end the sweep.
  for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
    const std::optional<pid_t> thread = WriterOf(entry->path().filename().native(), prefix);
    if (!thread) continue;
    std::error_code unknown;
    const auto touched = entry->last_write_time(unknown);
    const bool old = !unknown && fs::file_time_type::clock::now() - touched > kAbandoned;
    if (old || !MayBeWriting(*thread, atStart)) unlink(entry->path().c_str());
  }
}

}  // namespace

fs::path DefaultDataFolder() {
  if constexpr (kIsMobilePlatform) {
    const std::unique_ptr<char, void (*)(void*)> persistent(SDL_GetPrefPath("", "quillon"), SDL_free);
    if (!persistent) Fail("The app has no persistent folder: {}", SDL_GetError());
    return persistent.get();
  }
  // A relative XDG_DATA_HOME is ignored, as it would make the folder depend on the working
  // directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "quillon";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/quillon";
  return fs::absolute("quillon-data");
}

fs::path DataFolder() {
  const std::scoped_lock lock(State().mutex);
  if (State().dataFolder.empty()) Fail("No data folder has been set");
  return State().dataFolder;
}

bool HasDataFolder() {
  const std::scoped_lock lock(State().mutex);
  return !State().dataFolder.empty();
}

void SetDataFolder(const fs::path& folder) {
  // This runs before the lock is taken, because CreateFolder asks Sabotaged, which locks the same
  // mutex. If it throws, the former folder stays set.
  if (!folder.empty()) CreateFolder(folder);
  const std::scoped_lock lock(State().mutex);
  State().dataFolder = folder.empty() ? folder : fs::absolute(folder);
}

bool FileExists(const fs::path& path) {
  if (access(path.c_str(), F_OK) == 0) return true;
  if (errno != ENOENT && errno != ENOTDIR) FailTo("look for", path);
  return false;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  const Descriptor file(Sabotaged(FileStep::Read, path) ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  struct stat status {};
  if (!file.IsOpen() || fstat(file.Get(), &status) != 0) FailTo("read", path);

  // One byte to spare, so that the read that finds the end needs no more room.
  std::string content(status.st_size + 1, '\0');
  size_t length = 0;
  // A file of 10 bytes gets room for 11: the first read may bring all 10, and the next returns 0
  // and ends the loop. A file that outgrows its reported size fills the buffer, which then
  // doubles; a full buffer would make read return 0 and look like the end.
  while (const ssize_t count = read(file.Get(), content.data() + length, content.size() - length)) {
    if (count < 0 && errno != EINTR) FailTo("read", path);
    if (count > 0) length += count;
    if (length == content.size()) content.resize(length * 2);
  }
  content.resize(length);
  return content;
}

MappedFile::MappedFile(const fs::path& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (!file.IsOpen() || fstat(file.Get(), &status) != 0) FailTo("read", path);
  size_ = static_cast<size_t>(status.st_size);
  // mmap refuses a length of zero, so an empty file keeps a null start and Bytes() gives an empty
  // view.
  if (size_ == 0) return;
  start_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file.Get(), 0);
  if (start_ == MAP_FAILED) {
    start_ = nullptr;
    FailTo("map", path);
  }
}

MappedFile::~MappedFile() {
  if (start_) munmap(start_, size_);
}

void RemoveLeftovers(const fs::path& folder) { RemoveLeftovers(folder, "", true); }

void ReplaceFile(const fs::path& path, std::string_view content) {
  RemoveLeftovers(FolderOf(path), path.filename().string() + ".", false);
  // Named after the thread, so that two writers, even of two processes, never share one.
  const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
  // The temporary file lies in the target's own folder because rename cannot cross file systems.
  // Whichever step throws, it is removed and the error passed on.
  try {
    WriteDurably(temporary, content);
    RenameFile(temporary, path);
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
}

void RemoveFile(const fs::path& path) {
  if ((Sabotaged(FileStep::Remove, path) || unlink(path.c_str()) != 0) && errno != ENOENT) FailTo("remove", path);
  SyncFolderOf(path);
}

void RenameFile(const fs::path& from, const fs::path& to) {
  if (Sabotaged(FileStep::Rename, to) || rename(from.c_str(), to.c_str()) != 0) FailTo("replace", to);
  SyncFolderOf(to);
}

void CreateFolder(const fs::path& path) {
  if (Sabotaged(FileStep::MakeFolder, path)) FailTo("create the folder", path);
  std::error_code error;
  fs::create_directories(path, error);
  if (error) Fail("Cannot create the folder {}: {}", path.string(), error.message());
}

FileFault::FileFault(std::function<bool(FileStep, const fs::path&)> fails) {
  const std::scoped_lock lock(State().mutex);
  State().fault = std::move(fails);
}

FileFault::~FileFault() {
  const std::scoped_lock lock(State().mutex);
  // There is one slot for the whole process: a second fault displaces the first, and the end of
  // either empties it.
  State().fault = nullptr;
}

}  // namespace quillon
