// Reads what the server tells of other players' worlds. Nothing in such a reply is trusted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace quillon {

// Nothing unless the reply is an object with a list under `key`.
std::optional<JsonArray> ReadReplyList(std::string_view reply, std::string_view key);
// A text or a number of a row, as one line of bounded length; nothing when the row has neither under `key`.
std::optional<std::string> ReadReplyText(const JsonValue& row, std::string_view key);

}  // namespace quillon
