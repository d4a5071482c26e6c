// Reading the services' documents, in which a number and its text are as good as each other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace quillon {

// The text form of a text, number or truth value. Anything else counts as missing.
inline std::optional<std::string> TextAt(const JsonObject& object, std::string_view key) {
  const JsonValue* value = object.if_contains(key);
  if (!value || value->is_null() || value->is_structured()) return std::nullopt;
  return value->is_string() ? std::string(value->get_string()) : WriteJson(*value);
}

inline const JsonObject* ObjectAt(const JsonObject& object, std::string_view key) {
  const JsonValue* value = object.if_contains(key);
  return value ? value->if_object() : nullptr;
}

}  // namespace quillon
