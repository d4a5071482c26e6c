// Saving and loading a late world of a given number of living beings, from the records to the disk and back.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>

#include "driver/late_world.h"
#include "engine/core/chance.h"
#include "engine/platform/files.h"
#include "engine/platform/memory.h"
#include "engine/scene/stage.h"
#include "world/record/d_main.h"
#include "world/save/data_manager.h"

namespace quillon {
namespace {

// A late world, saved in a folder of its own.
class SavedWorld {
 public:
  explicit SavedWorld(benchmark::State& state) {
    KeepFreedMemory();  // as the game does
    SetDataFolder(folder_);
    // The tables have to be loaded and the generator seeded before FillLateWorld, which reads the
    // first and draws from the second.
    ConfManager::Instance().Load();
    RulesChance().Seed(1);
    saves.RestarData();
    // The argument counts the living only. FillLateWorld adds one dead being for every five, so
    // 1,000 gives 1,200 records to save.
    FillLateWorld(saves.World(), static_cast<int>(state.range(0)));
    if (saves.Save() != SaveOutcome::Saved) state.SkipWithError("the world cannot be saved");
    // The size is taken from a separate packing, before the timing starts.
    state.counters["json_bytes"] = static_cast<double>(WriteJson(saves.Chief().Pack()).size());
  }
  SavedWorld(const SavedWorld&) = delete;
  SavedWorld& operator=(const SavedWorld&) = delete;
  ~SavedWorld() {
    // The manager outlives this object, so the folder setting is undone before the folder is
    // deleted.
    SetDataFolder({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  DataManager& saves = DataManager::Instance();

 private:
  // Save and Load get the same path within one process. They can, because each world removes the
  // folder at its end.
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / fmt::format("quillon-saves-{}", getpid());
};

void Save(benchmark::State& state) {
  using Milliseconds = std::chrono::duration<double, std::milli>;
  const SavedWorld world(state);
  Stage stage;
  auto& host = stage.Root().AddChild("Host").Add<Behaviour>();
  Milliseconds longestStep{0};
  while (state.KeepRunning()) {
    world.saves.AsyncSave(host, {});
    // One iteration lasts from the start of the save until it is no longer in progress, with every
    // stage step in between.
    while (world.saves.IsSaving()) {
      const auto start = std::chrono::steady_clock::now();
      stage.Step(Stage::kFixedStep);
      // This is the longest that a single step held up the stage over the whole run, which the
      // mean time of a save does not show.
      longestStep = std::max<Milliseconds>(longestStep, std::chrono::steady_clock::now() - start);
    }
  }
  state.counters["longest_step_ms"] = longestStep.count();
}

void Load(benchmark::State& state) {
  const SavedWorld world(state);
  while (state.KeepRunning()) {
    // Each iteration reads again what the constructor saved. A failed load ends the loop.
    if (!world.saves.LoadFile(0)) state.SkipWithError("the world cannot be loaded");
  }
}

// Wall time is measured, so work and waiting outside this thread count too.
BENCHMARK(Save)->Arg(1'000)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Arg(1'000)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon
