/*
 * Visits the galaxy list, conquest, exploration and the leaderboard. All but the last begin with a
 * world that has conquered its way into the second galaxy, and conquest then passes through a
 * fight, a powerless world and a finished campaign. The leaderboard starts from a new world and is
 * filled by sending scores to the save address between two openings of the panel.
 */
#include "driver/late_world.h"
#include "foundation/storage/secret_tool.h"
#include "gallery/gallery.h"
#include "services/network/call_server.h"
#include "services/network/network_tool.h"
#include "world/time/time_manage.h"

namespace quillon {
namespace {

// A strong world, part of the way through its second galaxy.
void StartConqueror(Visit& game) {
  game.Start([](D_Main& world) {
    FillLateWorld(world, 200);
    world.tx.CleanData(0);
    world.conquer.clear();
    world.galaxy = 2;
    for (const C_galaxy_world& row : Tables().galaxyWorld) {
      // The comparison is strict: lower ids count as conquered, while the world that at(3) finds
      // in the second galaxy stays open as the next opponent.
      if (row.id < Tables().galaxyWorld1[world.galaxy].at(3).id) world.SetConquer(row.id);
    }
  });
  game.HideToasts();
  if (Visit::IsShown("FunTipsPanel/Banner")) game.Tap("FunTipsPanel/Banner");
}

// Expects a battle to have been started. It closes the result but leaves ConquerPanel open for the
// caller to close.
void Fight(Visit& game) {
  game.WaitUntil([] { return Visit::IsShown("btn_yes"); });
  game.Shoot("fight");
  game.Tap("btn_yes");
  game.Shoot("volley", 0.2f);
  game.Shoot("clash", 0.4f);
  game.Shoot("result", 1);
  game.Tap("OnePanel/CloseBtn");
}

const Tour galaxies("galaxies", [](Visit& game) {
  StartConqueror(game);
  game.Tap("GalaxyT");
  game.Shoot("list");
  game.Tap("GalaxyPanel/item[0]/Btn");
  game.Shoot("journey", 0.7f);
});

const Tour conquest("conquest", [](Visit& game) {
  StartConqueror(game);
  game.Tap("Btn_zf");
  game.Shoot("ready");
  game.Tap("ConquerPanel/Btn");
  Fight(game);

  game.Tap("ConquerPanel/Btn_Close");
  for (D_Npc& npc : World().npcList) npc.death = true;
  game.Tap("Btn_zf");
  game.Shoot("weak");

  game.Tap("ConquerPanel/Btn_Close");
  for (const C_galaxy_world& row : Tables().galaxyWorld) World().SetConquer(row.id);
  game.Tap("Btn_zf");
  game.Shoot("finished", 5);
});

const Tour exploration("exploration", [](Visit& game) {
  StartConqueror(game);
  game.Tap("btn_ts");
  game.Shoot("searching", 1.2f);
  game.Shoot("found", 1.5f);
  game.Tap("ExplorePanel/Btn_Close");
  // A very long name, INT64_MAX and counts from 900 to 2,000,000,000 show how the panel copes with
  // wide and narrow values together.
  World().tx.SetData(1, "一个名字长得写不下的遥远世界", INT64_MAX, {{1, 2'000'000'000}, {3, 12'345'678}, {4, 900}});
  game.Tap("btn_ts");
  game.Shoot("largest", 2.5f);
  game.Tap("fqBtn");
  game.Tap("btn_ts");
  game.Shoot("cool-down");
});

const Tour leaderboard("leaderboard", [](Visit& game) {
  game.Start();
  game.Tap("btn_ph");
  game.Shoot("new");
  game.Tap("PHPanel/Btn_Close");
  int64_t power = INT64_MAX;
  for (const char* name :
       {"太虚界", "一个名字长得写不下的遥远世界", "青冥界", "<b>沧澜</b>", "归墟", "扶摇界", "玄黄界"}) {
    const std::string query =
        fmt::format("plat_id=1&user_key={0}&name={1}&time=128470&level=1&power={0}&figure=12000&force=36&race=12",
                    power, NetworkTool::UrlEncode(name));
    NetworkTool::AsyncGet(*TimeManage::nInstace, SignedUrl(CallServer::Instance().SaveUrl(), query));
    game.Wait(0.1f);
    // Dividing by 300 gives seven well separated scores in falling order, from about 9.2
    // quintillion down to 12,652. The same number serves as user_key, so each entry has a key of
    // its own.
    power /= 300;
  }
  game.Tap("btn_ph");
  game.Shoot("full");
});

}  // namespace
}  // namespace quillon
