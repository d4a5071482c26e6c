// Points, rectangles, flat transforms and colours. On the canvas x grows to the right and y downwards.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace quillon {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool Empty() const { return min.x >= max.x || min.y >= max.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  // Edges included: a rectangle contains itself.
  bool Contains(const Rect& inner) const {
    return inner.min.x >= min.x && inner.min.y >= min.y && inner.max.x <= max.x && inner.max.y <= max.y;
  }
  float Area() const { return Empty() ? 0 : Size().x * Size().y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  // The smallest rectangle that holds both.
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Rect Moved(Vec2 by) const { return {min + by, max + by}; }
  // Wider and taller by `margin` on every side.
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
  bool operator==(const Rect&) const = default;
};

// Distances from the four sides. A scene file gives one value, "vertical horizontal", or all four in this order.
struct Edges {
  float top = 0;
  float right = 0;
  float bottom = 0;
  float left = 0;

  Vec2 Leading() const { return {left, top}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
};

// Scales, turns and moves a point of the plane.
struct Affine {
  glm::mat2 linear{1};
  Vec2 offset{0};

  Vec2 operator()(Vec2 point) const { return linear * point + offset; }
  Affine operator*(const Affine& inner) const { return {linear * inner.linear, (*this)(inner.offset)}; }
  Affine Inverse() const;
  // The upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const;
};

// Channels from 0 to 1, not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // "#RGB", "#RRGGBB", "#RRGGBBAA" or a common name such as "red".
  static std::optional<Color> Parse(std::string_view text);

  Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

}  // namespace quillon
