/*
 * Reads a request's fields and throws a Refusal for what does not fit. RequireNumber builds on
 * Number, and Number on Field, so a missing or repeated field is refused alike in all three.
 */
#include "server/request.h"

#include <fmt/format.h>

#include <charconv>

#include "foundation/storage/secret_tool.h"

namespace quillon {

std::string_view ServerRequest::Field(std::string_view name) const {
  if (fields.count(name) != 1) throw Refusal(Status::BadRequest, fmt::format("{} must be given once", name));
  // The view points into `fields` and lives no longer than the request.
  return fields.find(name)->second;
}

int64_t ServerRequest::Number(std::string_view name, int64_t max) const {
  const std::string_view text = Field(name);
  int64_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping before the end refuses "12a", and a number too large for int64_t sets ec.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0 || value > max) {
    throw Refusal(Status::BadRequest, fmt::format("{} must be a whole number from 0 to {}", name, max));
  }
  return value;
}

void ServerRequest::RequireNumber(std::string_view name, int64_t expected) const {
  if (Number(name) != expected) throw Refusal(Status::BadRequest, fmt::format("unknown {}", name));
}

void ServerRequest::RequireToken() const {
  constexpr std::string_view kMarker = "&token=";
  // The token must come last: in "a=1&b=2&token=T", T is compared with RequestToken("a=1&b=2").
  const size_t marker = query.rfind(kMarker);
  if (marker == std::string_view::npos ||
      query.substr(marker + kMarker.size()) != RequestToken(query.substr(0, marker))) {
    throw Refusal(Status::Forbidden, "bad token");
  }
}

}  // namespace quillon
