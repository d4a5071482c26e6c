// Every value that a deployment or a player may set, with its default. The program fills Current() from its flags,
// variables and settings file before anything else runs. Keys and tokens are never logged.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace quillon {

struct Settings {
  static Settings& Current();

  // Each is its server's address followed by `path`. A server that has no address of its own is the game's server.
  std::string ServerUrl(std::string_view path) const;
  std::string TimeUrl() const;
  std::string WordListUrl() const;
  std::string UploadUrl(std::string_view path) const;
  std::string DownloadUrl(std::string_view path) const;
  std::string HelpUrl(std::string_view path) const;

  std::filesystem::path dataDir;  // empty: the user's data folder
  std::optional<uint64_t> seed;   // none: a new one each run
  int windowWidth = 540;
  int windowHeight = 960;
  LogLevel logLevel = LogLevel::Info;

  std::string server;  // as in "http://127.0.0.1:8080"; empty until the program has started its own
  std::string timeServer;
  std::string wordServer;
  std::string uploadServer;
  std::string downloadServer;
  std::string helpServer;

  // Files that are already stored can only be read with the keys that wrote them.
  std::string saveKey = "qvhrmzeldkwaytnbscupjgxofiqmwlre";
  std::string wordKey = "tbnxkeqwhzradmvyulgcjsopfieknwbd";

  std::string groupKey = "Qn7vLk2Xw9Rb4Tz_Hc6Md1Ys8Pf3Ge5J";  // joins the players' chat group
  std::string advertKey = "0";
  std::string storeClientId = "0";
  std::string storeClientToken = "0000000000000000000000000000000000000000";
  std::string storeServerUrl;
  std::string statisticsKey = "000000000000000000000000";
  std::string gameBoxId = "0";
};

}  // namespace quillon
