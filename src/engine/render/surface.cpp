/*
 * Puts raw SDL surfaces under owning pointers, so that a null from SDL becomes an error where it
 * arises.
 */
#include "engine/render/surface.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/picture.h"

namespace quillon {

void FreeSurface::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Surface Own(SDL_Surface* surface) {
  if (!surface) Fail("cannot make a picture: {}", SDL_GetError());
  return Surface(surface);
}

Surface ViewOf(const Picture& picture) {
  // SDL neither copies nor frees these pixels, so the picture must outlive the view.
  return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.Bytes().data()), picture.Width(),
                                                picture.Height(), 8 * Picture::kChannels,
                                                picture.Width() * Picture::kChannels, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace quillon
