// The JSON tree and its text. Objects keep their key order and 64-bit integers stay exact.
#pragma once

#include <boost/json/value.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quillon {

using JsonValue = boost::json::value;
using JsonObject = boost::json::object;
using JsonArray = boost::json::array;

// Nothing for text that is no JSON, or that nests deeper than any document of the game.
std::optional<JsonValue> ParseJson(std::string_view text, boost::json::storage_ptr storage = {});
// The value that the text begins with, whatever follows it, and the number of bytes that it takes up.
std::optional<std::pair<JsonValue, size_t>> ParseLeadingJson(std::string_view text);

// Numbers are written in plain decimal form, and one that is not finite as 0.
std::string WriteJson(const JsonValue& value);

}  // namespace quillon
