/*
 * Keeps track of the living Desktop objects and has web pages opened. OpenUrl checks the address
 * and passes it to the virtual Browse, which in OpenerDesktop starts a program and notes it in
 * running_. Poll later collects the programs that ended and reports the failures.
 */
#include "engine/platform/desktop.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/clock.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX declares it nowhere

namespace quillon {
namespace {

std::vector<Desktop*>& Living() {
  static std::vector<Desktop*> living;
  return living;
}

}  // namespace

Desktop::Desktop() { Living().push_back(this); }

Desktop::~Desktop() { std::erase(Living(), this); }

Desktop& Desktop::Current() {
  // The constructor enters this fallback into the list, so back() below has something to return.
  if (Living().empty()) static Desktop windowless;
  return *Living().back();
}

bool Desktop::OpenUrl(std::string_view url, std::function<void()> failed) {
  const bool web = url.starts_with("http://") || url.starts_with("https://");
  bool opened = false;
  // Refuses spaces and control bytes. As unsigned char, bytes from 0x80 up pass instead of
  // counting as negative.
  if (web && std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; })) {
    lastUrl_ = url;
    opened = Browse(lastUrl_, failed);
  }
  if (!opened && failed) failed();
  return opened;
}

bool OpenerDesktop::Browse(const std::string& url, std::function<void()>& failed) {
  // The argument array needs writable characters, hence the copies. No shell splits the address:
  // it arrives as one argument.
  std::string program = program_;
  std::string address = url;
  char* arguments[] = {program.data(), address.data(), nullptr};
  int pid = 0;
  if (const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, arguments, environ); error != 0) {
    LogInfo("Could not start {} to open a page: {}", program_, std::strerror(error));
    return false;
  }
  // Takes the callback only once the program has started; until then OpenUrl still needs it to
  // report a failure.
  running_.push_back({pid, MonotonicNow(), std::move(failed)});
  return true;
}

void OpenerDesktop::Poll() {
  // Called after the walk, because a callback may open another page and so add to running_.
  std::vector<std::function<void()>> failures;
  std::erase_if(running_, [&](Running& running) {
    int status = 0;
    const int ended = waitpid(running.pid, &status, WNOHANG);
    if (ended == 0) {
      // Still running: past its patience it is only waited for, so that it leaves nothing behind.
      if (MonotonicNow() - running.started > kPatience) running.failed = nullptr;
      return false;
    }
    // An error from waitpid or an end by a signal also falls through to failure.
    if (ended == running.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    if (running.failed) {
      LogInfo("{} could not open a page", program_);
      failures.push_back(std::move(running.failed));
    }
    return true;
  });
  for (const auto& failed : failures) failed();
}

}  // namespace quillon
