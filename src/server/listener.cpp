#include "server/listener.h"

#include <arpa/inet.h>
#include <poll.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/core/log.h"

namespace quillon {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr size_t kMostHeadBytes = 16 << 10;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr size_t kChunkBytes = 4096;
// How long, and how much, is read after a refusal, so that the peer gets the reply and not a reset for its leftovers.
constexpr auto kLingerTime = std::chrono::seconds(1);
constexpr size_t kMostLingerBytes = 64 << 10;

enum class Refused {
  Late = 408,
  LineTooLong = 414,
  TooManyConnections = 429,
  HeadTooLarge = 431,
};

std::string_view Phrase(Refused status) {
  switch (status) {
    case Refused::Late: return "Request Timeout";
    case Refused::LineTooLong: return "URI Too Long";
    case Refused::TooManyConnections: return "Too Many Requests";
    case Refused::HeadTooLarge: return "Request Header Fields Too Large";
  }
  return "Error";
}

std::string_view Reason(Refused status) {
  switch (status) {
    case Refused::Late: return "the request came too slowly";
    case Refused::LineTooLong: return "the request line is too long";
    case Refused::TooManyConnections: return "too many connections from this address";
    case Refused::HeadTooLarge: return "the request's head is too large";
  }
  return "refused";
}

// An IPv4 peer that came through an IPv6 socket is given as the IPv4 address it is, so that it counts as itself.
void AddressOf(socket_t socket, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if ((peer ? getpeername(socket, generic, &size) : getsockname(socket, generic, &size)) != 0) return;
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    sockaddr_in v4{};
    std::memcpy(&v4, &address, sizeof v4);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    sockaddr_in6 v6{};
    std::memcpy(&v6, &address, sizeof v6);
    if (IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr)) {
      inet_ntop(AF_INET, &v6.sin6_addr.s6_addr[12], text, sizeof text);
    } else {
      inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    }
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

bool ShouldRetry() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

}  // namespace

// The socket of one exchange, which is over at its deadline, however the peer trickles. The head is read ahead of the
// library, so that one too large gets a status rather than a hang-up, and so that the library never waits on it.
class Listener::Connection final : public httplib::Stream {
 public:
  enum class Head { Whole, Late, Gone, LineTooLong, TooLarge };

  Connection(socket_t socket, SteadyClock::time_point deadline) : socket_(socket), deadline_(deadline) {}

  // Reads up to the blank line that ends the head, within `mostBytes` and by `by`.
  Head ReadHead(size_t mostBytes, SteadyClock::time_point by) {
    const SteadyClock::time_point whole = std::exchange(deadline_, std::min(by, deadline_));
    const Head head = ReadHeadUntilDeadline(mostBytes);
    deadline_ = whole;
    return head;
  }
  // How much more than the head the library may read.
  void Allow(size_t bytes) { bytesLeft_ = bytes; }

  void Refuse(Refused status) {
    const std::string body = fmt::format("Error: {}", Reason(status));
    const std::string reply = fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: {}\r\nConnection: close\r\n"
        "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\n\r\n{}",
        static_cast<int>(status), Phrase(status), body.size(), body);
    for (size_t sent = 0; sent < reply.size();) {
      const ssize_t count = write(reply.data() + sent, reply.size() - sent);
      if (count <= 0) return;
      sent += count;
    }
  }

  // Ends the reply, and takes what the peer still sends for a moment, as a reset could overtake the reply.
  void Linger() {
    shutdown(socket_, SHUT_WR);
    deadline_ = std::min(deadline_, SteadyClock::now() + kLingerTime);
    char chunk[kChunkBytes];
    for (size_t left = kMostLingerBytes; left > 0 && Await(POLLIN);) {
      const ssize_t count = recv(socket_, chunk, std::min(sizeof chunk, left), MSG_DONTWAIT);
      if (count == 0 || (count < 0 && !ShouldRetry())) return;
      if (count > 0) left -= count;
    }
  }

  ssize_t read(char* bytes, size_t size) override {
    if (ahead_ < head_.size()) {
      const size_t count = std::min(size, head_.size() - ahead_);
      std::memcpy(bytes, head_.data() + ahead_, count);
      ahead_ += count;
      return static_cast<ssize_t>(count);
    }
    for (;;) {
      if (bytesLeft_ == 0 || !Await(POLLIN)) return -1;
      const ssize_t count = recv(socket_, bytes, std::min(size, bytesLeft_), MSG_DONTWAIT);
      if (count > 0) bytesLeft_ -= count;
      if (count >= 0 || !ShouldRetry()) return count;
    }
  }
  ssize_t write(const char* bytes, size_t size) override {
    for (;;) {
      if (!Await(POLLOUT)) return -1;
      const ssize_t count = send(socket_, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL);
      if (count >= 0 || !ShouldRetry()) return count;
    }
  }

  bool is_readable() const override { return ahead_ < head_.size() || Await(POLLIN); }
  bool is_writable() const override { return Await(POLLOUT); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(socket_, true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(socket_, false, ip, port); }
  socket_t socket() const override { return socket_; }

 private:
  // Whether the socket is ready before the deadline.
  bool Await(short events) const {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - SteadyClock::now()).count();
    pollfd wanted{.fd = socket_, .events = events, .revents = 0};
    return left > 0 && poll(&wanted, 1, static_cast<int>(left)) > 0;
  }

  Head ReadHeadUntilDeadline(size_t mostBytes) {
    char chunk[kChunkBytes];
    for (;;) {
      const size_t end = head_.find(kHeadEnd);
      if (end != std::string::npos && end + kHeadEnd.size() <= mostBytes) return Head::Whole;
      if (head_.size() >= mostBytes) {
        const size_t lineEnd = head_.find(kLineEnd);
        return lineEnd != std::string::npos && lineEnd + kLineEnd.size() <= mostBytes ? Head::TooLarge
                                                                                      : Head::LineTooLong;
      }
      if (!Await(POLLIN)) return SteadyClock::now() >= deadline_ ? Head::Late : Head::Gone;
      const ssize_t count = recv(socket_, chunk, std::min(sizeof chunk, mostBytes - head_.size()), MSG_DONTWAIT);
      if (count == 0 || (count < 0 && !ShouldRetry())) return Head::Gone;
      if (count > 0) head_.append(chunk, count);
    }
  }

  socket_t socket_;
  SteadyClock::time_point deadline_;
  std::string head_;  // read ahead of the library, which takes it before anything else
  size_t ahead_ = 0;  // how much of it the library has taken
  size_t bytesLeft_ = 0;
};

Listener::Listener(int workers, Bounds bounds) : bounds_(bounds) {
  new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  set_payload_max_length(bounds.mostBodyBytes);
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
    for (const auto& [socket, peer] : open_) shutdown(socket, SHUT_RDWR);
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
  Connection connection(socket, SteadyClock::now() + bounds_.requestTime);
  std::string peer;
  int port = 0;
  connection.get_remote_ip_and_port(peer, port);
  bool served = false;
  std::unique_lock lock(mutex_);
  if (stopping_) {
  } else if (bounds_.connectionsPerAddress > 0 && std::ranges::count_if(open_, [&peer](const auto& open) {
                                                    return open.second == peer;
                                                  }) >= bounds_.connectionsPerAddress) {
    lock.unlock();
    connection.Refuse(Refused::TooManyConnections);
    lock.lock();
  } else {
    open_.emplace(socket, peer);
    lock.unlock();
    // The library throws on some malformed requests, which must cost no more than their connection.
    try {
      served = Serve(connection);
    } catch (const std::exception& error) {
      LogInfo("Dropped a connection: {}", error.what());
    }
    lock.lock();
    open_.erase(socket);
  }
  close(socket);
  return served;
}

bool Listener::Serve(Connection& connection) {
  const auto head = connection.ReadHead(kMostHeadBytes, SteadyClock::now() + bounds_.headTime);
  switch (head) {
    case Connection::Head::Whole: break;
    case Connection::Head::Gone: return false;
    case Connection::Head::Late: connection.Refuse(Refused::Late); return false;
    case Connection::Head::LineTooLong:
    case Connection::Head::TooLarge:
      connection.Refuse(head == Connection::Head::TooLarge ? Refused::HeadTooLarge : Refused::LineTooLong);
      connection.Linger();
      return false;
  }
  bool closed = false;
  const bool served = process_request(connection, true, closed, [&](httplib::Request& request) {
    connection.Allow(bounds_.mostBodyBytes);
    // Ranges and compression would let a small request cost a great deal, and the game uses neither.
    request.ranges.clear();
    request.headers.erase("Accept-Encoding");
    request.headers.erase("Content-Encoding");
  });
  connection.Linger();
  return served;
}

}  // namespace quillon
