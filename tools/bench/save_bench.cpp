// Saving and loading a world of a given number of beings, from the records to the disk and back.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>

#include "engine/platform/files.h"
#include "engine/scene/stage.h"
#include "foundation/toolkit/game_script.h"
#include "foundation/toolkit/game_tool.h"
#include "world/being/draws.h"
#include "world/record/d_main.h"
#include "world/save/data_manager.h"

namespace quillon {
namespace {

// A saved world in a folder of its own. Its beings have lived long enough to take about 1.8 KB each.
class SavedWorld {
 public:
  explicit SavedWorld(benchmark::State& state) {
    // The folder is set before anything is saved, so the files land in it. The seed comes before
    // the beings, so that what they draw from RulesChance repeats from run to run.
    SetDataFolder(folder_);
    ConfManager::Instance().Load();
    RulesChance().Seed(1);
    saves.RestarData();
    saves.World().InitData();
    for (int64_t count = state.range(0); count > 0; --count) saves.World().AddNpc(Being());
    // After this error the loops in Save and Load do not run at all.
    if (saves.Save() != SaveOutcome::Saved) state.SkipWithError("the world cannot be saved");
    state.counters["json_bytes"] = static_cast<double>(WriteJson(saves.Chief().Pack()).size());
  }
  SavedWorld(const SavedWorld&) = delete;
  SavedWorld& operator=(const SavedWorld&) = delete;
  ~SavedWorld() {
    // The data folder is reset before its files go. The error code keeps a failed removal from
    // throwing out of a destructor.
    SetDataFolder({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // A reference to the one shared manager: a const SavedWorld can still save and load through it.
  DataManager& saves = DataManager::Instance();

 private:
  static D_Npc Being() {
    constexpr int kLines = 28;
    D_Npc being;
    RandomProp(false, C_Enume::figureKind::后天生灵, being);
    // RandomName is given the sex as RandomProp has left it, so the order matters.
    being.name = GameScript::RandomName(being.sex);
    being.aiData.x = RulesChance().Range(-500.f, 500.f);
    being.aiData.y = RulesChance().Range(-500.f, 500.f);
    for (int line = 0; line < kLines; ++line) {
      being.mail.emplace_back(C_Enume::CourseType::境界突破, being.name, GameTool::Random(0, 100'000), "太乙金仙");
    }
    return being;
  }

  // The process id keeps two runs at the same time out of each other's folder.
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / fmt::format("quillon-saves-{}", getpid());
};

void Save(benchmark::State& state) {
  using Milliseconds = std::chrono::duration<double, std::milli>;
  const SavedWorld world(state);
  Stage stage;
  auto& host = stage.Root().AddChild("Host").Add<Behaviour>();
  Milliseconds longestStep{0};
  while (state.KeepRunning()) {
    // This only starts the save. The loop below steps the stage until the manager reports that it
    // has ended.
    world.saves.AsyncSave(host, {});
    while (world.saves.IsSaving()) {
      const auto start = std::chrono::steady_clock::now();
      stage.Step(Stage::kFixedStep);
      // The longest step of all iterations is kept, not a mean. The type is named because the
      // clock's own duration differs from Milliseconds.
      longestStep = std::max<Milliseconds>(longestStep, std::chrono::steady_clock::now() - start);
    }
  }
  state.counters["longest_step_ms"] = longestStep.count();
}

void Load(benchmark::State& state) {
  const SavedWorld world(state);
  while (state.KeepRunning()) {
    if (!world.saves.LoadFile(0)) state.SkipWithError("the world cannot be loaded");
  }
}

// Real time also counts what is spent waiting for the disk.
BENCHMARK(Save)->Arg(1'000)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Arg(1'000)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon
