// Breaks a text into lines and gives each character its place. It needs the font and nothing else, so a text measures
// the same with and without a window.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/styled_text.h"

namespace quillon {

struct TextStyle {
  float size = 36;
  bool bold = false;
  float spacing = 0;         // added between characters
  float lineHeight = 1.25f;  // from one baseline to the next, in font sizes
  Vec2 align{0, 0.5f};
  bool wrap = true;
  std::optional<float> smallestSize;  // shrinks down to this to fit, and then ends in an ellipsis
};

struct PlacedCharacter {
  char32_t code = 0;
  Rect box;  // as wide as its advance and as high as its line
  float baseline = 0;
  float size = 0;
  bool bold = false;
  std::optional<Color> color;
  std::optional<int> link;

  bool IsBlank() const { return code == U' ' || code == U'\n' || code == U'\u3000' || code == U'\u00A0'; }
};

struct TextLayout {
  std::vector<PlacedCharacter> characters;  // one for each of the text's, but for those that an ellipsis replaces
  Vec2 size{0};
  int lineCount = 0;
  bool overflows = false;  // it passes its area, or was cut short
};

inline constexpr float kUnbounded = 1e9f;

// The size of the text, unshrunk, in lines of at most `width`. An empty text is one line high.
Vec2 MeasureText(const StyledText& text, const TextStyle& style, float width = kUnbounded);

TextLayout LayOutText(const StyledText& text, const TextStyle& style, const Rect& area);

}  // namespace quillon
