// The numbers by which the servers know this build, and the addresses of their fixed endpoints.
#pragma once

#include <string>

#include "foundation/settings.h"

namespace quillon {

struct GameConfig {
  static constexpr int GameID = 10007;
  static constexpr int PlatID = 1;      // the platform
  static constexpr int ChnlID = 10002;  // the distribution channel

  static std::string InfoUrl() { return Settings::Current().ServerUrl("/vorn/info.txt"); }
  static std::string UpUrl() { return Settings::Current().UploadUrl("/vorn/up.php"); }
  static std::string DownUrl() { return Settings::Current().DownloadUrl("/vorn/dw.php"); }
  static std::string LoginUrl() { return Settings::Current().ServerUrl("/login.php"); }
  static std::string OpponentUrl() { return Settings::Current().ServerUrl("/vorn/rand.php"); }
};

}  // namespace quillon
