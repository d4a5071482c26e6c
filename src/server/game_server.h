// The game's server: server information, time, leaderboard, opponents, cloud saves, banned words and the two pages
// of the user agreement. It serves on threads of its own for as long as it lives, inside the game or by itself.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace quillon {

class GameServer {
 public:
  struct Options {
    std::filesystem::path database;  // opened at first need, so a damaged one costs only the endpoints that use it
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free one
    // What the server information tells players to use. By default the listening address (when that is any address
    // of the machine, the one at which each connection arrived); never what a request claims.
    std::string publicUrl;
    int workers = 4;
    // A slow or silent client is cut off at these bounds, and one address holds only so many workers at once.
    std::chrono::milliseconds headTime = std::chrono::seconds(10);      // for the request line and the headers
    std::chrono::milliseconds requestTime = std::chrono::seconds(120);  // for all of it: head, body and reply
    int connectionsPerAddress = 8;                                      // 0 for any number, as behind a proxy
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
