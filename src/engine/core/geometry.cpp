/*
 * Inverts flat transforms, bounds what they map, and reads colours from text.
 */
#include "engine/core/geometry.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace quillon {

Affine Affine::Inverse() const {
  // A transform that flattens the plane has no inverse; the zero matrix sends every point to the
  // origin instead of dividing by zero.
  const glm::mat2 inverse = glm::determinant(linear) == 0 ? glm::mat2(0) : glm::inverse(linear);
  return {inverse, -(inverse * offset)};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 centre = (*this)(rect.Centre());
  // Absolute columns give the reach in each direction: under a quarter turn, half sizes (2, 1)
  // become (1, 2).
  const Vec2 half = glm::mat2(glm::abs(linear[0]), glm::abs(linear[1])) * (rect.Size() / 2.f);
  return {centre - half, centre + half};
}

std::optional<Color> Color::Parse(std::string_view text) {
  // Pigments rather than pure lights, so that a named colour can be read on paper.
  constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"white", "#FFFFFF"}, {"black", "#000000"},  {"clear", "#00000000"}, {"red", "#B8352A"},    {"green", "#1C6657"},
      {"blue", "#23629F"},  {"yellow", "#D9B86C"}, {"orange", "#B8651F"},  {"purple", "#6A45A8"}, {"grey", "#5C5546"}};
  for (const auto& [name, digits] : kNames) {
    // A name is swapped for its digits and then parsed like any other code.
    if (text == name) text = digits;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  uint32_t value = 0;
  if (std::from_chars(text.begin(), text.end(), value, 16).ptr != text.end()) return std::nullopt;
  const auto channel = [value](int shift, uint32_t mask) {
    // Dividing by the mask makes full digits exactly 1: "#F80" gives 1, 8/15 and 0.
    return static_cast<float>((value >> shift) & mask) / static_cast<float>(mask);
  };
  // The length also refuses a bare "#" and more than eight digits, which pass the test above.
  switch (text.size()) {
    case 3: return Color{channel(8, 15), channel(4, 15), channel(0, 15)};
    case 6: return Color{channel(16, 255), channel(8, 255), channel(0, 255)};
    case 8: return Color{channel(24, 255), channel(16, 255), channel(8, 255), channel(0, 255)};
    default: return std::nullopt;
  }
}

}  // namespace quillon
