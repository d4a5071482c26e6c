// Pixels that the program can read: a sprite's, or the screen's. Nothing here needs a renderer but the capture itself.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace quillon {

struct Sprite;

class Picture {
 public:
  static constexpr int kChannels = 4;

  Picture() = default;
  // Transparent all over.
  Picture(int width, int height);

  // Both throw for what is no PNG or JPEG.
  static Picture Load(const Sprite& sprite);
  static Picture Decode(std::string_view bytes);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // From the top-left corner. Outside the picture a pixel reads as transparent and cannot be set.
  Color PixelAt(int x, int y) const;
  void SetPixel(int x, int y, Color color);

  // Red, green, blue and alpha of each pixel, row by row from the top, not premultiplied.
  std::span<uint8_t> Bytes() { return bytes_; }
  std::span<const uint8_t> Bytes() const { return bytes_; }

  bool IsOpaque() const;
  // The same colours with no transparency.
  Picture RgbCopy() const;

  // An opaque picture is written with three channels. Both throw when they fail.
  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 75) const;

 private:
  std::optional<size_t> OffsetOf(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> bytes_;
};

// Makes a sprite of pixels that are in no file. It lasts for the whole run, and a name keeps its first picture.
const Sprite& KeepAsSprite(const std::string& name, Picture picture);

// The current stage as the window shows it, opaque. Nothing when there is no window.
std::optional<Picture> CaptureScreen();
// The window offers itself here, and withdraws with an empty function.
void SetScreenSource(std::function<Picture()> source);

}  // namespace quillon
