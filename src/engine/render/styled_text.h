// A text as characters that each know their look: what is left once `<color=…>`, `<size=…>`, `<b>`, `<a href=…>` and
// `<space=…>` have been read. Anything else in angle brackets is text, and a tag that is never closed lasts to the end.
// `<space=N>` leaves N of blank room after the character before it, at the text's own size, without adding a character.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace quillon {

struct StyledCharacter {
  char32_t code = 0;
  std::optional<Color> color;
  std::optional<float> size;
  std::optional<int> link;  // an index into the text's links
  bool bold = false;
  float room = 0;  // blank after it, at the text's own size
};

struct StyledText {
  // Word joiners and control characters other than the line break are left out.
  static StyledText Read(std::string_view text, bool hasMarkup);

  std::vector<StyledCharacter> characters;
  std::vector<std::string> links;
};

bool IsControlCharacter(char32_t code);

}  // namespace quillon
