// The long lists. Each figure is one action and the frame that follows it, without drawing.
#include <benchmark/benchmark.h>

#include "driver/late_world.h"
#include "driver/session.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "ui/beings/npc_panel.h"
#include "ui/beings/npc_xq_panel.h"
#include "ui/targets/npc_list_panel.h"

namespace quillon {
namespace {

// The search name is built from the type itself, so ScreenOf<NPCPanel>() asks the root for "#" and
// whatever TypeName gives for NPCPanel. The root is that of the current Stage, so a game has to be
// running before this is called.
template <class Screen>
Screen& ScreenOf() {
  return Stage::Current().Root().Get<Screen>("#" + TypeName(typeid(Screen)));
}

// A game whose clock stands under the open target form.
class CrowdedGame : public Session {
 public:
  explicit CrowdedGame(int living) {
    Start([living](D_Main& world) {
      FillLateWorld(world, living);
      world.funTip = Tables().funcItem.Keys();
      // For ids from zero up the figure runs from 1 to 900 and is never zero: id 899 gives 900,
      // and id 900 starts again at 1.
      for (D_Npc& npc : world.npcList) npc.InitProp(C_Enume::figure_prop::业力, 1 + npc.id % 900);
    });
    ScreenOf<NpcListPanel>().InitUI_Tenchu();
    // One second of frames passes here, in the constructor, so that the first opening of the form
    // stays out of the timed loops.
    Wait(1);
  }
};

constexpr int kCrowd = 10'000;

// The world is built once, before the timing. Nothing closes a list between rounds, so from the
// second round on it is filled again while it is still open.
void OpenList(benchmark::State& state, void (*open)(NpcListPanel&)) {
  CrowdedGame game(kCrowd);
  for ([[maybe_unused]] auto round : state) {
    open(ScreenOf<NpcListPanel>());
    game.Step(Player::kFrame);
  }
}

// The form goes unused here. It is taken only so that this function fits the pointer type that
// OpenList calls.
void OpenBeings(NpcListPanel&) {
  ScreenOf<NPCPanel>().InitUI(true);
  ScreenOf<NPCPanel>().Show();
}
void OpenRebirth(NpcListPanel& form) { form.InitReincarnation_lh(); }
void OpenPunishment(NpcListPanel& form) { form.InitUI_Punish(); }
void OpenSmiting(NpcListPanel& form) { form.InitUI_Tenchu(); }
void OpenVioletQi(NpcListPanel& form) { form.Init_HM({}); }
// FillLateWorld makes foods, and at least one treasure and one land for each level in their
// tables, so these three can take the first of each.
void OpenFood(NpcListPanel& form) { form.InitFood(World().food.Nth(0), {}); }
void OpenTreasure(NpcListPanel& form) { form.Init_CY_Equip(World().goods.Nth(0), {}); }
void OpenLand(NpcListPanel& form) { form.Init_CY_Caves(World().dCave.Nth(0), {}); }

// A fixed number of iterations keeps the library from running the function several times to find
// one, and each run would build the crowd again.
BENCHMARK_CAPTURE(OpenList, beings, OpenBeings)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(OpenList, rebirth, OpenRebirth)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(OpenList, punishment, OpenPunishment)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(OpenList, smiting, OpenSmiting)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(OpenList, violet_qi, OpenVioletQi)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(OpenList, food, OpenFood)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(OpenList, treasure, OpenTreasure)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(OpenList, land, OpenLand)->Unit(benchmark::kMillisecond)->Iterations(20);

// The lists of the main screen, opened by their buttons and closed again.
void TapList(benchmark::State& state, std::string_view button, std::string_view close) {
  // A plain Session, as CrowdedGame would start with the target form open.
  Session game;
  game.Start([](D_Main& world) { FillLateWorld(world, kCrowd); });
  // A button that is not shown in the first view is looked for in the other one. This happens
  // once, before the timing.
  if (!game.IsShown(button)) game.ChangeView();
  for ([[maybe_unused]] auto round : state) {
    // The tap steps one frame itself, so the opening and its frame are both inside the timed part.
    game.Tap(button);
    state.PauseTiming();
    // The waits and the closing are untimed. The second wait lets the list go before the next
    // round taps the button again.
    game.Wait(0.3f);
    game.Tap(close);
    game.Wait(0.3f);
    state.ResumeTiming();
  }
}

void TenTaps(benchmark::internal::Benchmark* taps) { taps->Unit(benchmark::kMillisecond)->Iterations(10); }

BENCHMARK_CAPTURE(TapList, grants, "btn_tc", "RewardPanel/Btn_Close")->Apply(TenTaps);
BENCHMARK_CAPTURE(TapList, treasures, "btn_equip", "SpotPanel/Btn_Close")->Apply(TenTaps);
BENCHMARK_CAPTURE(TapList, lands, "btn_cave", "SecretPanel/Btn_Close")->Apply(TenTaps);
BENCHMARK_CAPTURE(TapList, races, "btn_race", "RacePanel/Btn_Close")->Apply(TenTaps);
BENCHMARK_CAPTURE(TapList, forces, "btn_force", "ForcePanel/Btn_Close")->Apply(TenTaps);

void SearchList(benchmark::State& state) {
  CrowdedGame game(kCrowd);
  // The name is typed once and stays in the field, so each round searches for the same being.
  game.Type("NpcListPanel/InputField", NpcListPanel::Get_Npcs().back()->name);
  for ([[maybe_unused]] auto round : state) game.Tap("NpcListPanel/BtnNPC");
}
BENCHMARK(SearchList)->Unit(benchmark::kMillisecond)->Iterations(20);

void OpenLongLife(benchmark::State& state) {
  CrowdedGame game(10);
  D_Npc& npc = World().npcList.Nth(0);
  // Without this the entries from FillLateWorld would add to the 5,000, which are dated from year
  // 0 to 4,999.
  npc.mail.clear();
  for (int year = 0; year < 5'000; ++year)
    npc.mail.emplace_back(C_Enume::CourseType::领悟神通, npc.name, year, "太虚剑意");
  for ([[maybe_unused]] auto round : state) {
    ScreenOf<NPC_XQ_Panel>().ShowXPPanel(npc);
    game.Step(Player::kFrame);
  }
}
BENCHMARK(OpenLongLife)->Unit(benchmark::kMillisecond)->Iterations(10);

void ScrollList(benchmark::State& state) {
  CrowdedGame game(10);
  // The list repeats one being as often as the argument says, so 100,000 rows need a world of only
  // ten.
  ScreenOf<NpcListPanel>().InitUI_Tenchu(BeingList(state.range(0), NpcListPanel::Get_Npcs().front()));
  auto& scroll = game.At("tzScroll").Get<ScrollView>();
  float offset = 0;
  for ([[maybe_unused]] auto round : state) {
    // The offset wraps before it reaches the end: with a greatest offset of 1,000 it goes 200,
    // 400, 600, 800, 0. The list must be longer than its window, since a remainder by zero is not
    // a number.
    offset = std::fmod(offset + 200, scroll.MaxOffset().y);
    scroll.ScrollTo({0, offset});
    game.Step(Player::kFrame);
  }
}
// Both lengths scroll for the same 1,000 rounds, so the two figures show whether a frame costs
// more when the list is longer.
BENCHMARK(ScrollList)->Arg(100)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1'000);

}  // namespace
}  // namespace quillon
