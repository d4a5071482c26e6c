// The pixels of sprites, halved as often as their size on the screen asks. They can be ordered ahead and are then
// decoded on another thread, so that the frame which first shows a screen does not wait for its pictures; the small
// ones that one frame lacks all the same are decoded together, on several threads.
#pragma once

#include <array>
#include <atomic>
#include <future>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace quillon {

struct Sprite;

class SpriteStock {
 public:
  struct Pixels {
    Texels texels{{1, 1}, {0}};
    bool opaque = false;
    Rect solid;  // in texels: see Texels::SolidPart
    int halvings = 0;
  };
  using Wanted = std::pair<const Sprite*, int>;  // a sprite and how often it is halved

  SpriteStock() = default;
  ~SpriteStock() { stopping_ = true; }

  // Returns at once. Those ordered before at that size or larger and not yet taken, and those beyond the stock's room
  // are passed over, and so is the whole order while the last one is still under way.
  void Order(std::span<const Wanted> sprites);
  // Waits for the order under way, if any, and stocks what it decoded.
  void Await();
  // For a sprite that is being drawn: whether a copy at least this large is still to come, under way or ordered now,
  // alone and beyond the room, since it is taken as soon as it comes. False when the stock holds one, and when it
  // cannot be ordered: it is small, or could not be decoded before.
  bool OnItsWay(const Sprite& sprite, int halvings);

  // Decodes the small sprites of `wanted` that the stock lacks, and halves those that it holds larger, on as many
  // threads as help, and waits for them. A sprite that fails is passed over, for Take to meet its error again. The
  // halved copies wait for Take until the next call.
  void Prepare(std::span<const Wanted> wanted);
  // What Prepare would decode: the small sprites of `wanted` that the stock lacks, each once, at its largest size,
  // the largest first.
  std::vector<Wanted> Lacking(std::span<const Wanted> wanted);
  // On a thread other than the one that draws. None for a sprite that fails.
  static std::optional<Pixels> DecodeAside(const Wanted& sprite);
  // Stocks what was decoded aside, as Prepare does.
  void Keep(std::span<const Wanted> sprites, std::span<std::optional<Pixels>> pixels);

  // From the stock where that holds the sprite at least as large, and else from its file. Throws for a damaged one.
  // A copy of the very size that was ordered leaves the stock, since the taker keeps it from then on, and gives back
  // its room; the sprite can then be ordered again, for when the taker has let it go.
  Pixels Take(const Sprite& sprite, int halvings);

 private:
  using Shelf = std::map<const Sprite*, Pixels>;

  // Whether no order is under way.
  bool Receive();
  void Order(std::span<const Wanted> sprites, double room);

  Shelf shelf_;
  std::map<Wanted, Pixels> halved_;       // by Prepare, for Take
  std::map<const Sprite*, int> ordered_;  // and the fewest halvings ordered
  std::vector<Wanted> underWay_;
  // Of the ordered copies on the shelf and under way, small and large, each in a room of its own.
  double& Used(const Sprite& sprite);
  std::array<double, 2> bytes_{};
  std::atomic<bool> stopping_ = false;
  std::future<Shelf> delivery_;  // last, so that it is waited for while the rest still lives
};

}  // namespace quillon
