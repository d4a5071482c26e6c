// The game's typeface, LXGW WenKai, in two weights. It measures in fractions of the font size, so a text is laid out
// alike in every window, and rasterises at whatever size in pixels the text is drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"

struct FT_FaceRec_;

namespace quillon {

struct GlyphBitmap {
  glm::ivec2 size{0};
  glm::ivec2 offset{0};           // from the pen on the baseline to the top-left pixel
  std::vector<uint8_t> coverage;  // row by row from the top
};

class Font {
 public:
  // The middle of an ideograph lies this far above the baseline.
  static constexpr float kMiddle = 0.35f;

  // Throws, saying what to install, when the typeface is missing.
  static const Font& Get(bool bold = false);
  // As many faces of the weight, for as many threads to rasterise at once. Asked for and made on one thread only.
  static std::span<const std::unique_ptr<const Font>> Copies(bool bold, size_t count);

  // A character that the font lacks is measured and drawn as a replacement mark.
  bool HasGlyph(char32_t character) const;
  float Advance(char32_t character) const;
  // All in pixels: `outline` widens the shape on every side, and `shift` moves it right by part of a pixel.
  GlyphBitmap Rasterise(char32_t character, float size, float outline, float shift) const;

 private:
  explicit Font(bool bold);
  unsigned IndexOf(char32_t character) const;

  std::shared_ptr<FT_FaceRec_> face_;
  mutable std::unordered_map<char32_t, float> advances_;
};

}  // namespace quillon
