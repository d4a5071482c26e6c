// The HTTP library's server, made fit for strangers: a connection serves one request, within a budget of bytes and
// of time, one address holds only a few workers at once, and stopping cuts every connection short. Only the server's
// own sources include this.
#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace quillon {

class Listener final : public httplib::Server {
 public:
  struct Bounds {
    size_t mostBodyBytes = 0;
    std::chrono::milliseconds headTime{};     // for the request line and the headers
    std::chrono::milliseconds requestTime{};  // for the whole exchange: head, body and reply
    int connectionsPerAddress = 0;            // served at once; 0 for any number
  };

  Listener(int workers, Bounds bounds);
  // Waits only for the handlers that are running.
  ~Listener() override;

  // Serves on a thread of its own. Port 0 is any free one; returns the port, and throws when it cannot listen.
  int Start(const std::string& host, int port);

 private:
  class Connection;

  bool process_and_close_socket(socket_t socket) override;
  bool Serve(Connection& connection);

  Bounds bounds_;
  std::mutex mutex_;
  std::map<socket_t, std::string> open_;  // what is being served, and the address of each peer
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quillon
