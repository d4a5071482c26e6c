// The HTTP library's server, made fit for strangers: a connection serves one request, within a budget of bytes and
// of time, and stopping cuts every connection short. Only the server's own sources include this.
#pragma once

#include <httplib.h>

#include <mutex>
#include <set>
#include <thread>

namespace quillon {

class Listener final : public httplib::Server {
 public:
  Listener(int workers, size_t mostBodyBytes);
  // Waits only for the handlers that are running.
  ~Listener() override;

  // Serves on a thread of its own. Port 0 is any free one; returns the port, and throws when it cannot listen.
  int Start(const std::string& host, int port);

 private:
  bool process_and_close_socket(socket_t socket) override;
  bool Serve(httplib::Stream& connection);

  size_t mostBodyBytes_;
  std::mutex mutex_;
  std::set<socket_t> open_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quillon
