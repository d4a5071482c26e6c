// Text fields read `<color=…>`, `<size=…>`, `<b>` and `<a href=…>` as markup. Anything typed or downloaded goes through
// Plain on its way into such a text, so that it is shown as it stands.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

// A word joiner after "<" keeps it from opening a tag. It has no width and is never drawn.
inline constexpr std::string_view kTagBreaker = "\u2060";

inline std::string Plain(std::string_view text) {
  std::string plain;
  for (const char byte : text) {
    plain += byte;
    if (byte == '<') plain += kTagBreaker;
  }
  return plain;
}

}  // namespace quillon
