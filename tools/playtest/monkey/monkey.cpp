/*
 * Turns random rolls into input on the stage and checks the world after each action. Play repeats
 * Act, which picks one kind of action, and Look, which runs the checks and counts the screens on
 * show; GoHome repeats taps that favour exits until the main screen is free. Both aim through
 * Targets and Aim, which weigh what can be tapped by how seldom its path was tried. Tap counts,
 * screens and last actions live on from one session to the next, while the session itself is only
 * borrowed.
 */
#include "playtest/monkey/monkey.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>

#include "engine/scene/stage.h"
#include "engine/scene/walk.h"
#include "playtest/monkey/soundness.h"
#include "powers/services/agrt_panel.h"
#include "ui/kit/form_control.h"
#include "world/time/time_manage.h"

namespace quillon {
namespace {

constexpr size_t kActionsKept = 40;
constexpr int kTriesToLeave = 400;
constexpr float kFrame = Player::kFrame;
constexpr float kLongFrame = 1;  // a year at the slowest pace

bool TakesTaps(const Node& node) {
  return std::ranges::any_of(node.Behaviours(), [](const auto& behaviour) { return behaviour->TakesTaps(); });
}

bool IsPanel(const Node& node) { return node.TryGet<FormControl>() || node.TryGet<AgrtPanel>(); }

// A panel's own sheet is no screen beside it.
bool IsScreen(const Node& node) { return IsPanel(node) || (node.TryGet<PopIn>() && !IsPanel(*node.Parent())); }

// How strongly a button draws a monkey that wants to go home. It agrees to nothing, which might cost it its world.
float PullTowardsHome(const Node& node) {
  // A weight, not a chance: beside ten other buttons that were tried as often, one exit is drawn
  // 30 times in 40.
  constexpr float kPullOfAnExit = 30;
  const std::string& name = node.Name();
  if (name == "YesBtn") return 0;
  return node.TryGet<BlankBtn>() || name == "NoBtn" || name.find("Close") != std::string::npos ? kPullOfAnExit : 1;
}

bool IsInMainScene() { return Stage::Current().SceneName() == "main"; }

bool IsMainScreenFree() {
  const Node* settings = IsInMainScene() ? Player::Find("btn_setting") : nullptr;
  return settings && Player::CanTap(*settings);
}

struct Target {
  const Node* node;
  Rect area;
  std::string path;
};

// What takes taps above the topmost node that covers the whole canvas.
std::vector<Target> Targets() {
  const Rect canvas{{0, 0}, Stage::Current().CanvasSize()};
  const auto visits = Walk::InDrawingOrder(Stage::Current().Root());
  std::vector<Target> targets;
  for (auto visit = visits.rbegin(); visit != visits.rend(); ++visit) {
    const Node& node = *visit->node;
    const bool takesTaps = TakesTaps(node);
    // A node that blocks without taking taps is no target, but it must stay in the walk, as it may
    // be the cover that ends it.
    if (!takesTaps && !node.blocks) continue;
    const Placement& placement = visit->placement;
    const Rect bounds = placement.transform.Bounds({{0, 0}, placement.size});
    const Rect area{glm::max(bounds.min, glm::max(placement.clip.min, canvas.min)),
                    glm::min(bounds.max, glm::min(placement.clip.max, canvas.max))};
    if (area.Empty()) continue;
    if (takesTaps) targets.push_back({&node, area, node.Path()});
    // The area was clipped to the canvas, so equal size means that the whole canvas is covered. A
    // cover that takes taps is itself listed before the walk ends.
    if (area.Size() == canvas.Size()) break;
  }
  return targets;
}

// The end of a label such as the cloud's, whose code a player would copy.
std::string CodeOnShow() {
  constexpr size_t kLength = 8;
  for (const std::string& text : Player::Texts(Stage::Current().Root())) {
    const size_t last = text.find_last_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // In "ID:1A2B3C4D" the last character outside the set is the colon at 2, and 11 - 3 gives the
    // 8 wanted. A text made wholly of the set yields npos, which wraps to 0 when 1 is added, so it
    // counts from its start.
    if (text.size() - (last + 1) == kLength) return text.substr(last + 1);
  }
  return {};
}

const std::vector<std::string>& HostileTexts() {
  static const std::vector<std::string> texts{"",
                                              " ",
                                              "0",
                                              "7",
                                              "-1",
                                              "99999999999999999999",
                                              "生灵",
                                              "{0}{1}",
                                              "{",
                                              "}{9}",
                                              "%s%n",
                                              "<size=9999>",
                                              "</color>",
                                              "<a href=",
                                              "a|b,c;d#",
                                              "\"\\",
                                              "'--",
                                              "&a=1?/..",
                                              "\n\r\t",
                                              "\xff\xc0\x80",
                                              "山\xe5\xb1",
                                              "\xed\xa0\x80",
                                              "😀\u0301\u200d",
                                              std::string("a\0b", 3),
                                              std::string(20'000, 'W')};
  return texts;
}

}  // namespace

void Monkey::Play(Session& session, int taps) {
  session_ = &session;
  // Counts taps, not actions, for waits, drags and wheel turns leave taps_ as it is. A hasty
  // action makes several, so the end may be overshot by a few.
  for (const int end = taps_ + taps; taps_ < end;) {
    Act();
    Look();
  }
}

void Monkey::GoHome(Session& session) {
  session_ = &session;
  Note("looks for the way home");
  // Fresh counts, so that exits worn down by the random play draw at full weight again.
  TapCounts tried;
  for (int tries = 0; !IsMainScreenFree(); ++tries) {
    if (tries == kTriesToLeave) Fail("The screen cannot be left");
    if (TextTarget* field = Stage::Current().input.Focused()) {
      field->OnKey(Key::SelectAll);
      field->OnText("归墟");
    }
    // A tutorial is left by following its hand.
    const Node* hand = Player::Find("GuideControl/AnimaImg");
    hand ? Click(hand->CanvasBounds().Centre()) : TapSomething(tried, true);
    // Once home it lets no year pass, which might bring the next newborn's form.
    Pass(1, IsMainScreenFree() ? 0 : kLongFrame / 2);
    Look();
  }
}

void Monkey::Act() {
  // Type works on the focused field without asking for one, so it may be called only behind this
  // test. The rolled action still follows.
  if (Stage::Current().input.Focused() && !OneIn(4)) Type();
  // The thresholds add up: of 1000 rolls 1 relaunches, 66 wait a little, 80 tap hastily, 50 click
  // blindly, and the 720 from 280 upwards take an aimed tap. The branches that return skip the
  // step at the end, which serves these last two.
  const int roll = chance_.Range(0, 1000);
  if (roll < 1) return Relaunch();
  if (roll < 4) return Pass(chance_.Range(50, 300), kLongFrame);
  if (roll < 70) return Pass(chance_.Range(1, 8), OneIn(2) ? kLongFrame : kLongFrame / 8);
  if (roll < 100) return Drag();
  if (roll < 140) return TurnWheel();
  if (roll < 150) return Hold();
  if (roll < 230) return TapHastily();
  if (roll < 280) {
    Click(Anywhere(), OneIn(8) ? PointerButton::Right : PointerButton::Left);
  } else {
    TapSomething(tapCounts_, false);
  }
  // The short frame leaves the next tap in the middle of whatever this one set moving.
  session_->Step(OneIn(2) ? kFrame : kLongFrame / 4);
}

void Monkey::TapSomething(TapCounts& counts, bool seeksExit) {
  const std::optional<Vec2> point = Aim(counts, seeksExit);
  // A blind tap still raises taps_, so Play comes to its end even on a screen without targets.
  Click(point ? *point : Anywhere());
}

// Several taps in one frame, on one spot or on whatever the last has uncovered.
void Monkey::TapHastily() {
  Note("within one frame:");
  TapSomething(tapCounts_, false);
  const bool stays = OneIn(2);
  for (int more = chance_.Range(1, 4); more > 0; --more) {
    stays ? Click(Stage::Current().input.PointerPosition()) : TapSomething(tapCounts_, false);
  }
  session_->Step(kFrame);
}

void Monkey::Click(Vec2 point, PointerButton button) {
  Input& input = Stage::Current().input;
  const Node* hit = input.HitTest(point);
  // Noted before the press, since the tap may remove the node or throw, and the log must then
  // already name it.
  Note(fmt::format("taps {} at {:.0f} {:.0f}", hit ? hit->Path() : "nothing", point.x, point.y));
  ++taps_;
  input.PointerDown(point, button);
  input.PointerUp(point, button);
}

// The world moves on under the finger.
void Monkey::Hold() {
  const Vec2 point = Aim(tapCounts_, false).value_or(Anywhere());
  Note(fmt::format("holds {:.0f} {:.0f}", point.x, point.y));
  Stage::Current().input.PointerDown(point);
  Pass(chance_.Range(1, 6), kLongFrame);
  Stage::Current().input.PointerUp(point);
  session_->Step(kFrame);
}

void Monkey::Drag() {
  const Vec2 from = OneIn(2) ? Anywhere() : Aim(tapCounts_, false).value_or(Anywhere());
  const Vec2 to = Anywhere() * (OneIn(8) ? -3.f : 1.f);
  Note(fmt::format("drags from {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
  session_->Drag(from, to);
}

void Monkey::TurnWheel() {
  const Vec2 point = Anywhere();
  const float notches = chance_.Range(-8.f, 5.f) * (OneIn(5) ? 1000.f : 1.f);
  Note(fmt::format("turns the wheel by {:.1f} at {:.0f} {:.0f}", notches, point.x, point.y));
  Stage::Current().input.Wheel(point, {0, notches});
  session_->Step(kFrame);
}

void Monkey::Type() {
  const Input& input = Stage::Current().input;
  const auto anyText = [this] { return HostileTexts()[chance_.Below(std::ssize(HostileTexts()))]; };
  const auto write = [&](const std::string& text) {
    Note(fmt::format("types {:?}", text.substr(0, 24)));
    if (input.Focused()) input.Focused()->OnText(text);
  };
  input.Focused()->OnKey(Key::SelectAll);
  input.Focused()->OnKey(Key::Backspace);
  // Random text would hardly ever match a code that the game shows, so that code is typed in two
  // cases of three, and the early return leaves the field holding just that.
  if (const std::string code = CodeOnShow(); !code.empty() && !OneIn(3)) return write(code);
  if (OneIn(3)) return write(std::string(kNameWithMarkup));
  write(anyText());
  while (input.Focused() && OneIn(2)) {
    if (OneIn(4)) input.Focused()->OnComposition(anyText());
    const int key = chance_.Range(0, static_cast<int>(Key::SelectAll) + 1);
    Note(fmt::format("presses key {}", key));
    input.Focused()->OnKey(static_cast<Key>(key));
    if (OneIn(2)) write(anyText());
  }
}

void Monkey::Pass(int frames, float seconds) {
  Note(fmt::format("waits {} frames of {} s", frames, seconds));
  for (; frames > 0; --frames) session_->Step(seconds);
}

void Monkey::Relaunch() {
  // Half of the relaunches come back at once, the others after up to 2,999 minutes, nearly 50
  // hours. The clock moves between Quit and Launch, so the game finds the time gone when it
  // starts.
  const std::chrono::minutes away(OneIn(2) ? 0 : chance_.Range(1, 3000));
  Note(fmt::format("closes the game for {} minutes", away.count()));
  session_->Quit();
  session_->clock.Advance(away);
  session_->Launch();
}

void Monkey::Look() {
  if (Stage::Current().IsQuitting()) Relaunch();
  session_->Toasts();
  if (alsoCheck) alsoCheck();
  if (!IsInMainScene()) return;
  // The handle marks the scene that was listed, and the listing runs again once it no longer
  // holds.
  if (!listedScene_) ListScreens(Stage::Current().Root());
  listedScene_ = TimeManage::nInstace.Get();

  for (const auto& visit : Walk::InDrawingOrder(Stage::Current().Root())) {
    if (visit.node->Behaviours().empty()) continue;
    if (IsScreen(*visit.node)) ++screens_[visit.node->Path()];
    CheckNameIsPlain(*visit.node);
  }
  if (TimeManage::nInstace->suspend && IsMainScreenFree()) Fail("The clock stands, and no panel covers the screen");
  if (!allowsDebts) CheckStocks(World());
  CheckHoldings(World());
}

void Monkey::ListScreens(const Node& node) {
  for (const Node* child : node.Children()) {
    // Listed with zero visits whether shown or not, which is how a screen that was not reached can
    // be reported as missed. A count from an earlier scene stays as it is.
    if (IsScreen(*child)) screens_.try_emplace(child->Path());
    ListScreens(*child);
  }
}

std::optional<Vec2> Monkey::Aim(TapCounts& counts, bool seeksExit) {
  constexpr int kMostMisses = 12;
  const std::vector<Target> targets = Targets();
  // The rows of a list have one path, and share its weight.
  TapCounts alike;
  for (const Target& target : targets) ++alike[target.path];
  std::vector<float> sums;
  for (const Target& target : targets) {
    const float pull = seeksExit ? PullTowardsHome(*target.node) : 1;
    // Five rows of one path that was tried three times weigh 1 / (4 * 5) = 0.05 each and 0.25
    // together, the same as a lone button tried three times.
    sums.push_back(pull / static_cast<float>((1 + counts[target.path]) * alike[target.path]));
  }
  std::partial_sum(sums.begin(), sums.end(), sums.begin());

  for (int misses = 0; !targets.empty() && misses < kMostMisses; ++misses) {
    // With weights 1, 0.5 and 0.25 the sums are 1, 1.5 and 1.75, and a draw of 1.2 lands on the
    // second. Ending the search one short leaves the last target for a draw that rounding has
    // pushed past the sums before it.
    const auto drawn = std::lower_bound(sums.begin(), sums.end() - 1, chance_.Range(0.f, sums.back()));
    const Target& target = targets[drawn - sums.begin()];
    // A miss counts too, or a button that is always covered would draw every try.
    ++counts[target.path];
    const Vec2 point = PointIn(target.area);
    // The point may lie under a neighbour drawn on top, so the hit test decides, and such a try is
    // a miss. After 12 of them the caller falls back on a point anywhere.
    if (Stage::Current().input.HitTest(point) == target.node) return point;
  }
  return std::nullopt;
}

Vec2 Monkey::PointIn(const Rect& area) {
  return {chance_.Range(area.min.x, area.max.x), chance_.Range(area.min.y, area.max.y)};
}

Vec2 Monkey::Anywhere() { return PointIn({{0, 0}, Stage::Current().CanvasSize()}); }

void Monkey::Note(std::string action) {
  lastActions_.push_back(std::move(action));
  if (lastActions_.size() > kActionsKept) lastActions_.pop_front();
}

std::string Monkey::LastActions() const { return fmt::format("  {}", fmt::join(lastActions_, "\n  ")); }

}  // namespace quillon
