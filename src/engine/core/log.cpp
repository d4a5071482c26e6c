/*
 * Filters messages by one threshold and prints those that pass to stderr through spdlog. An error
 * reaches the observer before the filter is asked.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>

namespace quillon {
namespace {

std::atomic<LogLevel> threshold = LogLevel::Info;
std::function<void(std::string_view)> errorObserver;

spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    spdlog::logger made("quillon", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made.set_pattern("%T %^%-5l%$ %v");
    // The logger lets everything through, so that the threshold above alone decides.
    made.set_level(spdlog::level::debug);
    return made;
  }();
  return logger;
}

}  // namespace

void SetLogLevel(LogLevel level) { threshold = level; }

// Relies on the order of LogLevel: Off is the highest, so as a threshold it silences even Error.
bool IsLogged(LogLevel level) { return level >= threshold; }

void WriteLog(LogLevel level, std::string_view message) {
  if (level == LogLevel::Error && errorObserver) errorObserver(message);
  if (!IsLogged(level)) return;
  // Indexed by LogLevel, so the order must match. Off has no entry: it is a threshold, not the
  // level of a message.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::err};
  Logger().log(kLevels[static_cast<int>(level)], message);
}

void SetErrorObserver(std::function<void(std::string_view)> observer) { errorObserver = std::move(observer); }

}  // namespace quillon
