// The game's server: server information, time, leaderboard, opponents, cloud saves, banned words and the two pages
// of the user agreement. It serves on threads of its own for as long as it lives, inside the game or by itself.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace quillon {

class GameServer {
 public:
  struct Options {
    std::filesystem::path database;  // opened at first need, so a damaged one costs only the endpoints that use it
    std::string host = "127.0.0.1";
    int port = 0;           // 0: any free one
    std::string publicUrl;  // how players reach it from behind a proxy; by default, as each request says
    int workers = 4;
  };

  // Throws when it cannot listen.
  explicit GameServer(Options options);
  ~GameServer();

  // As in "http://127.0.0.1:41234".
  const std::string& Url() const;
  int Port() const;

  // Throws when the database cannot be opened.
  void CheckDatabase();

 private:
  class Endpoints;

  std::unique_ptr<Endpoints> endpoints_;
};

}  // namespace quillon
