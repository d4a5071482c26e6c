// Takes the network's place for as long as it lives: it records each request, and the test answers when it likes.
#pragma once

#include <deque>
#include <functional>

#include "engine/platform/http.h"

namespace quillon {

class FakeHttp : public HttpClient {
 public:
  struct Call {
    HttpRequest request;
    std::optional<HttpReply> reply;  // reaches the caller in the frame after it is set
    float uploaded = 0;
    float downloaded = 0;
  };

  size_t Count() const { return calls_.size(); }
  Call& At(size_t index) const { return *calls_.at(index); }
  Call& Last() const { return At(Count() - 1); }
  // Whether the caller has let go of the exchange, so that no reply can reach it.
  bool Dropped(size_t index) const { return calls_.at(index).use_count() == 1; }

  std::unique_ptr<HttpExchange> Start(HttpRequest request) override {
    if (only && !only(request)) return Default().Start(std::move(request));
    return std::make_unique<Exchange>(calls_.emplace_back(std::make_shared<Call>(Call{std::move(request)})));
  }

  // When set, a request that it does not accept goes to the real network.
  std::function<bool(const HttpRequest&)> only;

 private:
  struct Exchange : HttpExchange {
    explicit Exchange(std::shared_ptr<Call> shared) : call(std::move(shared)) {}
    std::optional<HttpReply> Poll() override {
      uploaded = call->uploaded;
      downloaded = call->downloaded;
      return std::exchange(call->reply, std::nullopt);
    }
    std::shared_ptr<Call> call;
  };

  std::deque<std::shared_ptr<Call>> calls_;
  Substitute substitute_{*this};
};

}  // namespace quillon
