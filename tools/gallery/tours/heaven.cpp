#include "gallery/gallery.h"

namespace quillon {
namespace {

const Tour roads("roads", [](Visit& game) {
  game.Start();
  game.Tap("btn_road");
  game.Shoot("new");
});

}  // namespace
}  // namespace quillon
