// What one year costs a late world, with the figure of its power that the main screen then refreshes.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "driver/late_world.h"
#include "engine/core/chance.h"
#include "engine/platform/crypto.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

// The world ages as it is measured, so every run takes the same years of it.
constexpr int kSettlingYears = 100;
constexpr int kMeasuredYears = 300;

class PowerFigure : public WorldView {
  void Update_zl() override { benchmark::DoNotOptimize(World().GetAtt()); }
};

// In a crowded world hundreds chase each treasure and many die of it. Rebirth keeps the count that is being measured.
void Replenish(D_Main& world, int64_t living) {
  int64_t missing = living - std::ranges::count_if(world.npcList, &D_Npc::IsAlive);
  for (const D_Npc& npc : world.npcList) {
    if (!npc.IsAlive() && npc.dTime == world.nTime && missing-- > 0) world.SetLive(npc.id, false);
  }
}

void Year(benchmark::State& state) {
  ConfManager::Instance().Load();
  RulesChance().Seed(1);
  D_Main world;
  FillLateWorld(world, static_cast<int>(state.range(0)));
  PowerFigure view;
  SetView(&view);
  for (int year = 0; year < kSettlingYears; ++year) {
    world.TimeUpdate();
    Replenish(world, state.range(0));
  }
  for ([[maybe_unused]] auto year : state) {
    world.TimeUpdate();
    state.PauseTiming();
    Replenish(world, state.range(0));
    state.ResumeTiming();
  }
  state.counters["living"] = static_cast<double>(std::ranges::count_if(world.npcList, &D_Npc::IsAlive));
  // A change that is only for speed must leave this as it was.
  state.SetLabel("save " + Md5Hex(WriteJson(world.Pack())).substr(0, 8));
}

BENCHMARK(Year)->Arg(1'000)->Arg(10'000)->Iterations(kMeasuredYears)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon
