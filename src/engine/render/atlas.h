// The painter's store of textures. Glyphs and small sprites share a few large pages, so that a whole list is one
// batch; a large sprite has a texture to itself. Everything is kept near the size at which it is drawn.
#pragma once

#include <future>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/render/font.h"
#include "engine/render/sprite_stock.h"

namespace quillon {

struct Sprite;

// A piece of a texture.
struct Region {
  const Texture* texture = nullptr;
  Rect coordinates;  // as fractions of the texture
  bool opaque = false;
  Rect solid;  // what of the texture, as its fractions, is opaque and hides what lies beneath
};

class Atlas {
 public:
  // Lengths count quarters of a pixel.
  struct GlyphKey {
    static constexpr float kStepsPerPixel = 4;

    uint64_t code : 24;
    uint64_t size : 16;
    uint64_t outline : 16;
    uint64_t shift : 7;
    uint64_t bold : 1;
  };

  struct Glyph {
    Region region;
    Rect pixels;  // from the pen on the baseline
  };
  // A glyph's shape, and the texels that it is packed as.
  struct InkedGlyph {
    GlyphBitmap bitmap;
    Texels texels;
  };

  // Lets go of what has piled up. No region outlives this call.
  void BeginFrame();

  // `scale` is how many pixels of the screen one of the sprite's covers.
  const Region& SpriteAt(const Sprite& sprite, float scale);
  // These may be asked for at these scales later on.
  void Expect(std::span<const std::pair<const Sprite*, float>> sprites);
  // The sprite will be asked for at that scale in this frame. Settle makes together, on several threads, the small
  // sprites and the glyphs that this frame will ask for and the atlas lacks.
  //
  // Where that would take longer than a frame can spare, as when a screen opens, and `mayHold`, it makes them on other
  // threads instead, and returns false while they are on their way, for a few frames at most. The frame is then not
  // drawn, and the screen keeps the last one: the new screen shows a frame or two later, whole, and no frame waits.
  void Want(const Sprite& sprite, float scale);
  bool Settle(bool mayHold = false);
  const Glyph& GlyphFor(GlyphKey key);
  void Want(GlyphKey key);
  const Region& White();

 private:
  struct Shelf {
    glm::ivec2 next{0};
    int height = 0;
  };

  struct SpriteEntry {
    Region region;
    std::unique_ptr<Texture> own;
    uint64_t lastFrame = 0;
  };

  // Whether the atlas has made the sprite at this size.
  bool Holds(const Sprite& sprite, int halvings) const;
  // The copy of another size that is nearest to this one, if the atlas holds any.
  SpriteEntry* StandIn(const Sprite& sprite, int halvings);
  // What is made on other threads while frames go on.
  struct Aside {
    std::vector<GlyphKey> glyphs;
    std::vector<InkedGlyph> inked;
    std::vector<SpriteStock::Wanted> sprites;
    std::vector<std::optional<SpriteStock::Pixels>> pixels;
  };

  // The glyphs wanted, each once, that the atlas lacks.
  void SiftWantedGlyphs();
  void RasteriseWanted();
  void MakeAside(std::vector<SpriteStock::Wanted> sprites);
  void Receive(Aside made);
  bool Hold();
  Region Pack(const Texels& texels);
  Glyph Pack(const InkedGlyph& inked);
  // Room on the last page that nothing has taken yet: a page is written only where no frame has drawn from it.
  glm::ivec2 Reserve(glm::ivec2 size);

  SpriteStock stock_;
  std::list<Texture> pages_;
  std::list<Texture> spare_;                                      // the next page, made ahead
  std::vector<Shelf> shelves_;                                    // of the last page
  std::map<std::pair<const Sprite*, int>, SpriteEntry> sprites_;  // by the number of halvings
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::vector<SpriteStock::Wanted> wanted_;
  std::vector<GlyphKey> wantedGlyphs_;
  Region white_;
  uint64_t frame_ = 0;
  int heldFrames_ = 0;        // in a row
  std::future<Aside> aside_;  // last, so that it is waited for while the rest still lives
};

}  // namespace quillon
