// A request as the endpoints see it, and the checks on its values. A check that fails throws a Refusal.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillon {

enum class Status {
  Ok = 200,  // with "Error" in the body, it tells the game of a wrong code as opposed to a broken network
  BadRequest = 400,
  Forbidden = 403,
  TooLarge = 413,
  TooManyRequests = 429,
  Failed = 500,
};

// Its reason goes to the client, and never repeats a value of the request.
class Refusal : public std::runtime_error {
 public:
  Refusal(Status refusedWith, const std::string& reason) : std::runtime_error(reason), status(refusedWith) {}

  Status status;
};

// Views into the connection's buffers, good for the length of one call.
struct ServerRequest {
  // The value of a field that is there exactly once.
  std::string_view Field(std::string_view name) const;
  int64_t Number(std::string_view name, int64_t max = std::numeric_limits<int32_t>::max()) const;
  void RequireNumber(std::string_view name, int64_t expected) const;
  // The query must end with the token of all that comes before it.
  void RequireToken() const;

  std::string_view peer;   // the client's address
  std::string_view query;  // as it was sent, still escaped
  std::multimap<std::string_view, std::string_view> fields;
};

}  // namespace quillon
