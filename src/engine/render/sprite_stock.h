// The pixels of sprites, halved as often as their size on the screen asks. Large ones can be ordered ahead and are then
// decoded on another thread, so that the frame which first shows a screen does not wait for its pictures.
#pragma once

#include <atomic>
#include <future>
#include <map>
#include <set>
#include <span>

#include "engine/render/texture.h"

namespace quillon {

struct Sprite;

class SpriteStock {
 public:
  struct Pixels {
    Texels texels{{1, 1}, {0}};
    bool opaque = false;
    int halvings = 0;
  };

  SpriteStock() = default;
  ~SpriteStock() { stopping_ = true; }

  // Returns at once. Small sprites, those ordered before and those beyond the stock's room are passed over, and so is
  // the whole order while the last one is still under way.
  void Order(std::span<const Sprite* const> sprites, int halvings);

  // From the stock where that holds the sprite at least as large, and else from its file. Throws for a damaged one.
  // A copy of the very size that was ordered leaves the stock, since the taker keeps it from then on.
  Pixels Take(const Sprite& sprite, int halvings);

 private:
  using Shelf = std::map<const Sprite*, Pixels>;

  // Whether no order is under way.
  bool Receive();

  Shelf shelf_;
  std::set<const Sprite*> ordered_;
  float bytes_ = 0;
  std::atomic<bool> stopping_ = false;
  std::future<Shelf> delivery_;  // last, so that it is waited for while the rest still lives
};

}  // namespace quillon
