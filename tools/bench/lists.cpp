// Opening, sorting and searching the lists of a world of 10,000 beings, from the tap to the end of the game's step,
// and scrolling. The frame that then draws them is measured in frames.cpp.
#include "drawn_game.h"
#include "engine/scene/stage.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "ui/beings/npc_xq_panel.h"

namespace quillon {
namespace {

constexpr int kLiving = 10'000;
constexpr int kTaps = 10;

using Taps = std::vector<std::string_view>;

class ListGame : public DrawnGame {
 public:
  ListGame(benchmark::State& state, int living, std::string_view firstButton) : DrawnGame(state), state_(state) {
    draws = false;
    StartLate(living);
    if (!IsShown(firstButton)) ChangeView();
  }

  // The first time is counted apart, since it makes the rows.
  void Measure(const std::function<void()>& before, const std::function<void()>& action, const Taps& after) {
    while (state_.KeepRunning()) {
      before();
      const Milliseconds taken = TimeOf(action);
      state_.SetIterationTime(std::chrono::duration<double>(taken).count());
      state_.counters.try_emplace("first_ms", taken.count());
      TapEach(after);
    }
  }

  void TapEach(const Taps& buttons) {
    for (const std::string_view button : buttons) {
      Wait(0.3f);
      Tap(button);
    }
    Wait(0.3f);
  }

 private:
  benchmark::State& state_;
};

// The last of `path` is the tap that is measured.
void List(benchmark::State& state, const Taps& path, const Taps& wayBack) {
  ListGame game(state, kLiving, path.front());
  game.Measure([&] { game.TapEach({path.begin(), path.end() - 1}); }, [&] { game.Tap(path.back()); }, wayBack);
}

void Search(benchmark::State& state) {
  ListGame game(state, kLiving, "btn_npc");
  const auto type = [&] {
    game.TapEach({"btn_npc", "NPCPanel/BtnNPC"});
    game.Type("nameFind_Item/InputField", World().npcList.Nth(0).name.substr(0, std::string_view("一").size()));
  };
  game.Measure(type, [&] { game.Tap("nameFind_Item/BtnNPC"); }, {"NPCPanel/Btn_Close"});
}

void Life(benchmark::State& state) {
  ListGame game(state, 100, "btn_npc");
  D_Npc& npc = World().npcList.Nth(0);
  for (size_t line = 0; std::ssize(npc.mail) < state.range(0); ++line) npc.mail.push_back(D_Mail(npc.mail[line]));
  auto& details = game.At("btn_npc").Get<NPC_XQ_Panel>("#NPC_XQ_Panel");
  const auto open = [&] {
    details.ShowXPPanel(npc);
    game.Step(Player::kFrame);
  };
  game.Measure([] {}, open, {"NPC_XQ_Panel/Btn_Close"});
}

void Scroll(benchmark::State& state) {
  Stage stage;
  Node& scroll = stage.InstantiateText(R"(
    <Scene>
      <ScrollView name="Scroll" size="900 1400">
        <ListView/>
        <Node name="Viewport" fill="0" clips="true">
          <Node name="Content" size="fill 0"><Text name="item" size="fill 140" active="false"/></Node>
        </Node>
      </ScrollView>
    </Scene>)",
                                       stage.Root());
  scroll.Get<ListView>().Init(static_cast<int>(state.range(0)),
                              [](int index, Node& row) { row.Get<Text>().SetText(std::to_string(index)); });
  constexpr int kNotchesEachWay = 40;
  for (int notch = 0; state.KeepRunning(); ++notch) {
    stage.input.Wheel(scroll.CanvasBounds().Centre(), {0, notch / kNotchesEachWay % 2 == 0 ? -1 : 1});
    stage.Step(Player::kFrame);
  }
  state.counters["rows_held"] = scroll.Child("Viewport/Content").ChildCount();
}

void Tapwise(benchmark::internal::Benchmark* taps) {
  taps->Iterations(kTaps)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(List, beings, {"btn_npc"}, {"NPCPanel/Btn_Close"})->Apply(Tapwise);
BENCHMARK(Search)->Name("List/search")->Apply(Tapwise);
BENCHMARK_CAPTURE(List, grants, {"btn_tc"}, {"RewardPanel/Btn_Close"})->Apply(Tapwise);
BENCHMARK_CAPTURE(List, punishment, {"btn_tf"}, {"NpcListPanel/Btn_Close"})->Apply(Tapwise);
BENCHMARK_CAPTURE(List, smiting, {"btn_tz"}, {"NpcListPanel/Btn_Close"})->Apply(Tapwise);
BENCHMARK_CAPTURE(List, rebirth, {"Btn_lh"}, {"LHPanel/Btn_Close"})->Apply(Tapwise);
BENCHMARK_CAPTURE(List, treasures, {"btn_equip"}, {"SpotPanel/Btn_Close"})->Apply(Tapwise);
BENCHMARK_CAPTURE(List, lands, {"btn_cave"}, {"SecretPanel/Btn_Close"})->Apply(Tapwise);
BENCHMARK_CAPTURE(List, races, {"btn_race"}, {"RacePanel/Btn_Close"})->Apply(Tapwise);
BENCHMARK_CAPTURE(List, forces, {"btn_force"}, {"ForcePanel/Btn_Close"})->Apply(Tapwise);
BENCHMARK(Life)->Arg(5'000)->Apply(Tapwise);
BENCHMARK(Scroll)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillon
