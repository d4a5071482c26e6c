// Ownership of the surfaces in which SDL decodes, converts and scales pixels. For the engine's own sources.
#pragma once

#include <memory>

struct SDL_Surface;

namespace quillon {

class Picture;
struct Sprite;

struct FreeSurface {
  void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Throws SDL's error for null.
Surface Own(SDL_Surface* surface);
// The pixels of a sprite's file, as RGBA32. Throws for what is no PNG or JPEG.
Surface DecodeRgba(const Sprite& sprite);
// Shares the picture's pixels, for reading.
Surface ViewOf(const Picture& picture);

}  // namespace quillon
