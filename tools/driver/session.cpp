/*
 * Plays a game inside the driver's own process. Start writes a prepared save into the data folder,
 * and Launch builds a Game over that folder and steps to the main scene. Time passes through Step,
 * which moves the manual clock, runs one stage frame and settles network replies on both sides of
 * it. Quit drops the game, so whatever must last has to be saved before.
 */
#include "driver/session.h"

#include "app/settings.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/text.h"
#include "ui/messages/tips_control.h"
#include "world/save/data_manager.h"
#include "world/time/time_manage.h"
#include "world/world_view.h"

namespace quillon {
namespace {

constexpr int kTutorialsDone = 5;
constexpr float kZoomSeconds = 2.1f;

std::string WithoutMarkup(const std::string& marked) {
  Node node("");
  auto& text = node.Add<Text>();
  text.SetText(marked);
  return text.ShownText();
}

}  // namespace

Session::Session() {
  settings.dataDir = folder_.Path();
  settings.seed = 1;
  settings.logLevel = LogLevel::Off;
}

// The game is the last member declared, so it is destroyed first, while its folder and clock still
// exist.
Session::~Session() = default;

void Session::Launch() {
  // The old game must be gone before the new one is built: the assignment alone would let them
  // overlap.
  Quit();
  game_ = std::make_unique<Game>(settings);
  game_->stage().Resize(windowSize);
  if (agreed) Preferences::SetInt("Agreement", 1);
  AwaitMainScene();
}

void Session::Close() {
  Stage& stage = game_->stage();
  stage.Close();
  WaitUntil([&] { return stage.IsQuitting(); });
  Quit();
}

void Session::Start(const std::function<void(D_Main&)>& prepare) {
  Quit();
  ApplySettings(settings);
  ConfManager::Instance().Load();
  DataManager& data = DataManager::Instance();
  data.RestarData();
  D_Main& fresh = data.World();
  fresh.InitData();
  fresh.name = "澄岚界";
  fresh.guide = kTutorialsDone;
  // After the defaults, so that it may replace the name and the tutorial state.
  if (prepare) prepare(fresh);
  if (data.Save() != SaveOutcome::Saved) Fail("The prepared world could not be saved");
  Launch();
}

void Session::SaveAndRelaunch() {
  // Closing one panel can uncover another's button, so the search is repeated until the save
  // button itself can be tapped.
  WaitUntil([this] {
    for (Node* close : FindAll("Btn_Close")) {
      if (CanTap(*close)) Tap(*close);
    }
    return CanTap(At("btn_save"));
  });
  Tap("btn_save");
  // Launch drops the running game, so the save has to be finished first.
  WaitUntil([] { return !DataManager::Instance().IsSaving(); });
  Launch();
}

void Session::AwaitMainScene() {
  Step(kFrame);
  WaitUntil([this] { return game_->stage().SceneName() == "main"; });
  // The network time arrives in these.
  Step(kFrame);
  Step(kFrame);
}

void Session::Step(float seconds) {
  clock.Advance(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<float>(seconds)));
  // Before the frame too, or a request that a tap has just made would race it.
  AwaitReplies();
  Stage::Current().Step(seconds);
  AwaitReplies();
  // While the handle is set no second listener is added, so a toast is not recorded twice.
  if (heardToasts_ || !TipsControl::Instance) return;
  heardToasts_ = TipsControl::Instance.Get();
  TipsControl::Instance->onAccepted.Add([this](const std::string& text) { toasts_.push_back(WithoutMarkup(text)); });
}

void Session::AwaitReplies() const {
  if (awaitsReplies && PendingHttpRequests() > 0) WaitForHttp();
}

void Session::RunYears(int years) {
  for (; years > 0; --years) {
    // Checked before each year, since the year just played may have stopped the clock.
    if (TimeManage::nInstace->suspend) Fail("The clock stands in the year {}", world().nTime);
    Step(TimeManage::nInstace->updateTime);
  }
}

void Session::ChangeView() {
  Tap("TopPanel/Btn_sj");
  Wait(kZoomSeconds);
}

// As a game's own change would, it shows on the bar, so that a sheet opened next and the bar agree.
void Session::Stock(int resource, int amount) {
  world().attribute[resource] = amount;
  View().UpdateDown();
}

}  // namespace quillon
