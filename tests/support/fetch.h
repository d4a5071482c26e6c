// One request through the real client, waited for.
#pragma once

#include "engine/platform/http.h"

namespace quillon {

inline HttpReply Fetch(HttpRequest request) {
  const auto exchange = HttpClient::Default().Start(std::move(request));
  WaitForHttp(std::chrono::minutes(2));
  return exchange->Poll().value();
}

}  // namespace quillon
