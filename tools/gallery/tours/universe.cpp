/*
 * Shoots the planet, two full-screen animations and the sky of every galaxy in the table; the
 * waits let one animation end before the next begins.
 */
#include "engine/scene/stage.h"
#include "gallery/gallery.h"
#include "ui/animation/animal_panel.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

const Tour universe("universe", [](Visit& game) {
  game.Start();
  game.Shoot("planet");
  View().Play_Animal(AnimalPanel::天罚);
  game.Shoot("punishment", 2.9f);
  game.Wait(3);
  View().Play_Animal(AnimalPanel::成圣);
  game.Shoot("sainthood", 2);
  game.Wait(4);
  for (const auto& galaxy : Tables().galaxyItem) {
    World().galaxy = galaxy.id;
    // Called after galaxy is set, so that the view shows the new one.
    View().UpdateGalaxy();
    game.Shoot(fmt::format("galaxy-{}", galaxy.id), 9);
  }
});

}  // namespace
}  // namespace quillon
