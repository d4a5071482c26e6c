#include "server/listener.h"

#include "engine/core/log.h"

namespace quillon {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr size_t kMostHeadBytes = 16 << 10;
constexpr auto kTimeForHead = std::chrono::seconds(10);
constexpr auto kTimeForRest = std::chrono::seconds(200);
constexpr time_t kIdleSeconds = 10;

// The library bounds neither the number of header lines nor a chunked body, nor the time that a request may take.
class BudgetedStream final : public httplib::Stream {
 public:
  explicit BudgetedStream(httplib::Stream& inner) : inner_(inner) {}

  void Allow(size_t bytes, std::chrono::seconds time) {
    bytesLeft_ = bytes;
    deadline_ = SteadyClock::now() + time;
  }

  ssize_t read(char* bytes, size_t size) override {
    if (bytesLeft_ == 0 || SteadyClock::now() > deadline_) return -1;
    const ssize_t count = inner_.read(bytes, std::min(size, bytesLeft_));
    if (count > 0) bytesLeft_ -= count;
    return count;
  }
  ssize_t write(const char* bytes, size_t size) override {
    return SteadyClock::now() > deadline_ ? -1 : inner_.write(bytes, size);
  }

  bool is_readable() const override { return inner_.is_readable(); }
  bool is_writable() const override { return inner_.is_writable(); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { inner_.get_remote_ip_and_port(ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { inner_.get_local_ip_and_port(ip, port); }
  socket_t socket() const override { return inner_.socket(); }

 private:
  httplib::Stream& inner_;
  size_t bytesLeft_ = 0;
  SteadyClock::time_point deadline_;
};

}  // namespace

Listener::Listener(int workers, size_t mostBodyBytes) : mostBodyBytes_(mostBodyBytes) {
  new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  set_payload_max_length(mostBodyBytes);
  set_tcp_nodelay(true);
  // By default the library would share a port that is in use instead of failing.
  set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
}

Listener::~Listener() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    for (const socket_t socket : open_) shutdown(socket, SHUT_RDWR);
  }
  stop();
  if (thread_.joinable()) thread_.join();
}

int Listener::Start(const std::string& host, int port) {
  const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
  if (bound < 0) Fail("Cannot listen on {}:{}", host, port);
  // The library's own queue holds five connections.
  ::listen(svr_sock_, SOMAXCONN);
  thread_ = std::thread([this] { listen_after_bind(); });
  // A stop that came before the loop had begun would be lost.
  while (!is_running()) std::this_thread::yield();
  return bound;
}

bool Listener::process_and_close_socket(socket_t socket) {
  std::unique_lock lock(mutex_);
  bool served = false;
  if (!stopping_) {
    open_.insert(socket);
    lock.unlock();
    // The library throws on some malformed requests, which must cost no more than their connection.
    try {
      served = httplib::detail::process_client_socket(socket, kIdleSeconds, 0, kIdleSeconds, 0,
                                                      [this](httplib::Stream& stream) { return Serve(stream); });
    } catch (const std::exception& error) {
      LogInfo("Dropped a connection: {}", error.what());
    }
    lock.lock();
    open_.erase(socket);
  }
  close(socket);
  return served;
}

bool Listener::Serve(httplib::Stream& connection) {
  BudgetedStream stream(connection);
  stream.Allow(kMostHeadBytes, kTimeForHead);
  bool closed = false;
  return process_request(stream, true, closed, [&](httplib::Request& request) {
    stream.Allow(mostBodyBytes_, kTimeForRest);
    // Ranges and compression would let a small request cost a great deal, and the game uses neither.
    request.ranges.clear();
    request.headers.erase("Accept-Encoding");
    request.headers.erase("Content-Encoding");
  });
}

}  // namespace quillon
