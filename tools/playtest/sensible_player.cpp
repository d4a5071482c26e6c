/*
 * Plays the game through its screens by habits. Arrive brings a new or saved world past its
 * opening panels and tutorials; Play then repeats a round: answer popups, let the habits of the
 * view on show act, turn to the other view and idle some years. The journal is observed around the
 * habits, and Step feeds it the ticker on each frame. Waiting for a screen goes through Step too,
 * so years may pass there as well, and the loops that tap or wait for one give up after kPatience
 * rounds.
 */
#include "playtest/sensible_player.h"

#include <set>
#include <span>

#include "engine/core/arithmetic.h"
#include "playtest/habits/habits.h"
#include "playtest/habits/judgement.h"
#include "world/time/time_manage.h"

namespace quillon {
namespace {

constexpr float kLongFrame = 0.55f;
// In long frames or taps: whatever takes more will never end.
constexpr int kPatience = 100;
// Years between two looks. A player attends closely for two hours, and less so once the world runs by itself.
constexpr int kAttentiveYears = 7'200;
constexpr int kShortPause = 8;
constexpr int kLongPause = 30;

constexpr Habit* kInTheUniverse[] = {PickUp, ResearchRoads, Conquer, Explore,         Evolve,       Gestate,
                                     Watch,  Punish,        Smite,   StartCalamities, HoldContests, GrantTalents};
constexpr Habit* kInTheWorld[] = {PickUp,          CollectChaos,   DevelopContinents, RaiseProduction, CreateBeings,
                                  Reincarnate,     ChooseTheFated, SetRules,          CreateHoldings,  TendHoldings,
                                  FeedTheFavoured, TendRaces,      TendForces,        VaryElements};

bool IsClockStanding() { return TimeManage::nInstace->suspend; }

// Among the rows in view.
Node* FirstRow(const std::string& list, const std::function<bool(const Node&)>& wanted) {
  for (Node* row : Player::At(list + "/Content").Children()) {
    if (row->IsActive() && wanted(*row)) return row;
  }
  return nullptr;
}

}  // namespace

void SensiblePlayer::Arrive() {
  agreed = false;
  Launch();
  if (IsShown("AgrtPanel")) Tap("AgrtPanel/AgreeBtn");
  // A world that is played on already has its name, so the panel is awaited for a new one alone.
  if (world().name.empty()) {
    Await("mzPanel");
    Type("mzPanel/InputField", "澄岚界");
    Tap("mzPanel/Btn");
  }
  AnswerPopups();
  FollowTheTutorials();
}

void SensiblePlayer::FollowTheTutorials() {
  for (int taps = 0; IsShown("GuideControl/BgImg"); ++taps) {
    if (taps == kPatience) Fail("The tutorials do not end");
    WaitUntil([] { return IsShown("GuideControl/AnimaImg"); });
    Wait(kLongFrame);
    TapAt(At("GuideControl/AnimaImg").CanvasBounds().Centre());
  }
}

void SensiblePlayer::Play(int years, const std::function<bool()>& stop) {
  // Summed in 64 bits, since a late year plus a long run might exceed an int.
  for (const int64_t end = int64_t{world().nTime} + years; world().nTime < end && !(stop && stop());) {
    AnswerPopups();
    journal.Observe();
    for (Habit* habit : IsShown("yzPanel") ? std::span<Habit* const>(kInTheUniverse) : kInTheWorld) habit(*this);
    journal.Observe();
    TurnToTheOtherView();
    // Does not idle past the end: with 5 years left it takes 5, not 8. The habits may already have
    // run beyond it, and Idle then does nothing.
    Idle(ToInt(std::min<int64_t>(world().nTime < kAttentiveYears ? kShortPause : kLongPause, end - world().nTime)));
  }
  journal.Observe();
}

void SensiblePlayer::Step(float seconds) {
  const D_Main* before = world_in_play::current;
  // Copied before the step, which may replace the world, so the old pointer is afterwards only
  // compared and not read.
  const int year = before ? before->nTime : 0;
  Session::Step(seconds);
  // After every year, whether it passed while the player idled or while it waited on a screen.
  if (world_in_play::current && (world_in_play::current != before || world().nTime != year)) world().RecountIndexes();
  journal.WatchTheTicker();
}

void SensiblePlayer::Idle(int years) {
  for (; years > 0; --years) {
    if (IsClockStanding()) AnswerPopups();
    const int year = world().nTime;
    RunYears(1);
    // A panel that AnswerPopups does not know leaves the clock standing, and this is where it
    // comes to light.
    if (world().nTime == year) Fail("The clock is stuck in the year {}", year);
  }
  // Nobody reads them, and they would pile up.
  Toasts();
}

void SensiblePlayer::TurnToTheOtherView() {
  const std::string_view other = IsShown("yzPanel") ? "LeftPanel" : "yzPanel";
  Press("TopPanel/Btn_sj");
  Await(other);
}

void SensiblePlayer::Uncover(const Node& node) {
  WheelTo(node);
  for (int taps = 0; !CanTap(node) && IsShown("FunTipsPanel/Banner") && taps < kPatience; ++taps) {
    Tap("FunTipsPanel/Banner");
  }
}

void SensiblePlayer::Press(Node& button) {
  Uncover(button);
  Tap(button);
}

void SensiblePlayer::Fill(std::string_view field, std::string_view text) {
  Uncover(At(field));
  Type(field, text);
}

void SensiblePlayer::Visit(std::string_view button, const std::string& panel, const std::function<void()>& act) {
  Press(button);
  act();
  // Popups go first, as they may cover the close button. The act may have closed the panel itself,
  // hence the test, and closing it may bring up more to answer.
  AnswerPopups();
  if (IsShown(panel)) Press(panel + "/Btn_Close");
  AnswerPopups();
}

void SensiblePlayer::PressInRow(std::string_view opener, const std::string& panel,
                                const std::vector<std::string>& texts, std::string_view button) {
  Visit(opener, panel, [&] { Press(Row(panel + "/Scroll", texts).Child(button)); });
}

void SensiblePlayer::AnswerPopups() {
  constexpr std::string_view kAnswers[] = {"TipsPanel/OnePanel/CloseBtn", "TipsPanel/TwoPanel/YesBtn",
                                           "Panels/CreatNpcPanel/Btn", "Panels/OfflinePanel/Btn"};
  for (int taps = 0; IsClockStanding(); ++taps) {
    const auto* answer = std::ranges::find_if(kAnswers, IsShown);
    // The clock may stand for a panel that a habit is still using, so finding no known answer is
    // no fault here.
    if (answer == std::end(kAnswers)) return;
    if (taps == kPatience) Fail("\"{}\" does not close its panel", *answer);
    Press(*answer);
  }
}

void SensiblePlayer::Await(std::string_view path) {
  for (int frames = 0; !IsShown(path); ++frames) {
    // 100 frames of 0.55 s give a screen 55 s of game time to appear.
    if (frames == kPatience) Fail("\"{}\" does not come up", path);
    Step(kLongFrame);
  }
}

Node& SensiblePlayer::Row(const std::string& list, const std::vector<std::string>& texts) {
  const auto showsAll = [&](const Node& row) {
    const std::vector<std::string> shown = Texts(row);
    // Labels must match whole: "Road 1" does not find "Road 12". The list of texts must not be
    // empty, as the failure names its first entry.
    return std::ranges::all_of(texts, [&](const std::string& text) { return std::ranges::count(shown, text) > 0; });
  };
  Node* row = ScrollUntil(list, [&] { return FirstRow(list, showsAll); });
  if (!row) Fail("\"{}\" has no row for {}", list, texts.front());
  return *row;
}

Node* SensiblePlayer::BestRow(const std::string& list) {
  std::set<std::string> listed;
  // The test refuses each row, so that the scrolling goes on through the list and gathers the
  // texts of the rows in view on its way. The best being is then chosen among those names, and Row
  // looks its row up again.
  ScrollUntil(list, [&] {
    return FirstRow(list, [&](const Node& row) {
      for (std::string& text : Texts(row)) listed.insert(std::move(text));
      return false;
    });
  });
  const D_Npc* best = MostPromising([&](const D_Npc& npc) { return listed.contains(npc.name); });
  return best ? &Row(list, {best->name}) : nullptr;
}

}  // namespace quillon
