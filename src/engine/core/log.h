// The log, and the two ends of error handling: Fail throws an error that names its cause, and Guard runs one
// callback so that an error ends that callback and not the game.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string_view>

namespace quillon {

enum class LogLevel { Debug, Info, Error, Off };

void SetLogLevel(LogLevel level);
bool IsLogged(LogLevel level);
void WriteLog(LogLevel level, std::string_view message);

// Tests and tools hear of every error, whatever the level. An empty observer removes the last one.
void SetErrorObserver(std::function<void(std::string_view)> observer);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  if (IsLogged(LogLevel::Debug)) WriteLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  if (IsLogged(LogLevel::Info)) WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Error(fmt::format(format, std::forward<Args>(args)...));
}

// Returns whether `callback` ran to its end.
template <class Callback>
bool Guard(Callback&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    WriteLog(LogLevel::Error, error.what());
    return false;
  }
}

}  // namespace quillon
