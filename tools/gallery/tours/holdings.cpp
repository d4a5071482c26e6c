#include "driver/late_world.h"
#include "gallery/gallery.h"

namespace quillon {
namespace {

using Resource = C_Enume::prop_item;

const Tour production("production", [](Visit& game) {
  game.Start(
      [](D_Main& world) { world.Set_Prop_Level(Resource::灵魂, Tables().propOptm1[Resource::灵魂].Keys().back()); });
  game.Stock(Resource::劫力, D_Main::kMaxStock);
  for (const std::string stock : {"ly", "lh", "by", "jl"}) {
    game.Tap("DownPanel/" + stock);
    game.Shoot(stock);
    game.Tap("PropPanel/Btn_Close");
  }
  game.Tap("DownPanel/hd");
  game.Shoot("ready");
  game.Tap("PropPanel/Btn");
  game.Shoot("waiting", 3);
});

}  // namespace
}  // namespace quillon
