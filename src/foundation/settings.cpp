/*
 * Builds each server address from the one shared Settings object, reading its fields anew on every
 * call, so a changed server applies to the next address.
 */
#include "foundation/settings.h"

namespace quillon {
namespace {

std::string Join(std::string_view own, std::string_view fallback, std::string_view path) {
  std::string_view address = own.empty() ? fallback : own;
  while (address.ends_with('/')) address.remove_suffix(1);
  return fmt::format("{}{}", address, path);
}

}  // namespace

Settings& Settings::Current() {
  // Built on the first call; later calls return the same object.
  static Settings settings;
  return settings;
}

std::string Settings::ServerUrl(std::string_view path) const { return Join({}, server, path); }
std::string Settings::TimeUrl() const { return Join(timeServer, server, "/time.php"); }
std::string Settings::WordListUrl() const { return Join(wordServer, server, "/qudao/vozoved/words.json"); }
std::string Settings::UploadUrl(std::string_view path) const { return Join(uploadServer, server, path); }
std::string Settings::DownloadUrl(std::string_view path) const { return Join(downloadServer, server, path); }
std::string Settings::HelpUrl(std::string_view path) const { return Join(helpServer, server, path); }

}  // namespace quillon
