// Both ends of a loopback connection with no HTTP library between, for requests and replies that none would make.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/log.h"

namespace quillon {

class RawSocket {
 public:
  explicit RawSocket(int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) : descriptor_(descriptor) {}
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;
  ~RawSocket() { close(descriptor_); }

  // `from` is this end's address, any of 127.0.0.0/8, as another machine would have its own.
  void Connect(int port, const char* from = nullptr) const {
    if (from) {
      sockaddr_in local = Loopback(0);
      if (inet_pton(AF_INET, from, &local.sin_addr) != 1 ||
          bind(descriptor_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        Fail("Cannot connect from {}", from);
      }
    }
    const sockaddr_in address = Loopback(port);
    if (connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) Fail("Cannot connect");
  }
  // Makes a send or a receive that waits longer than this fail, so that a server which never answers fails a test
  // rather than stalling it.
  void GiveUpAfter(std::chrono::seconds patience) const {
    const timeval time{.tv_sec = patience.count(), .tv_usec = 0};
    setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &time, sizeof time);
    setsockopt(descriptor_, SOL_SOCKET, SO_SNDTIMEO, &time, sizeof time);
  }
  // False once the other end has gone.
  bool Send(std::string_view bytes) const {
    return send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }
  // Until `marker` has come, or the other end has gone.
  std::string Receive(std::string_view marker = {}) const {
    std::string bytes;
    for (char byte = 0; (marker.empty() || !bytes.ends_with(marker)) && recv(descriptor_, &byte, 1, 0) == 1;) {
      bytes += byte;
    }
    return bytes;
  }

 private:
  friend class RawServer;

  static sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  }

  int descriptor_;
};

// Reads the head of each request, then leaves the connection to `answer`.
class RawServer {
 public:
  explicit RawServer(std::function<void(const RawSocket&)> answer) {
    sockaddr_in address = RawSocket::Loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    const int door = listener_.descriptor_;
    if (bind(door, generic, size) != 0 || listen(door, 8) != 0 || getsockname(door, generic, &size) != 0) {
      Fail("Cannot listen");
    }
    url_ = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    thread_ = std::jthread([door, answer = std::move(answer)] {
      for (int accepted = 0; (accepted = accept(door, nullptr, nullptr)) >= 0;) {
        const RawSocket connection(accepted);
        connection.Receive("\r\n\r\n");
        answer(connection);
      }
    });
  }
  ~RawServer() { shutdown(listener_.descriptor_, SHUT_RDWR); }

  const std::string& Url() const { return url_; }

 private:
  RawSocket listener_;
  std::string url_;
  std::jthread thread_;
};

}  // namespace quillon
