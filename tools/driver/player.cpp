/*
 * Plays the game as a user would: it finds nodes by what is on the screen, sends pointer, wheel
 * and key input to the current stage, and steps frames so that the game can react. A path is
 * resolved step by step from the root, and the taps, texts and scrolling by path all rest on that
 * search. Before a tap the node is scrolled into reach and checked to be what the pointer would
 * hit. What cannot be found or reached ends in Fail, except in the searches that return null or an
 * empty list.
 */
#include "driver/player.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace quillon {
namespace {

// Searches level by level and stops at the first level with a match, so a node near the root hides
// deeper ones of the same name. Inactive nodes are skipped with all that is below them, and the
// root itself is never a match.
std::vector<Node*> ShownNamed(Node& root, std::string_view name) {
  std::vector<Node*> found;
  for (std::vector<Node*> level{&root}; !level.empty() && found.empty();) {
    std::vector<Node*> next;
    for (const Node* node : level) {
      for (int i = 0; i < node->ChildCount(); ++i) {
        Node& child = node->ChildAt(i);
        if (child.IsActive()) (child.Name() == name ? found : next).push_back(&child);
      }
    }
    level = std::move(next);
  }
  if (found.size() > 1) {
    // Matches are put in reading order, by row and then from the left. Rounding puts tops at 99.9
    // and 100.2 in one row, and the stable sort keeps the tree's order for equal corners.
    std::ranges::stable_sort(found, {}, [](const Node* node) {
      const Vec2 corner = node->CanvasBounds().min;
      return std::pair(std::round(corner.y), corner.x);
    });
  }
  return found;
}

std::vector<Node*> Matches(Node& root, std::string_view step) {
  // A step is a name, a name with an index such as "item[2]", or a name with a text such as
  // "item:abc". A name can therefore contain neither sign.
  const size_t mark = step.find_first_of("[:");
  std::vector<Node*> found = ShownNamed(root, step.substr(0, mark));
  if (mark == std::string_view::npos) return found;
  const std::string argument(step.substr(mark + 1));
  if (step[mark] == '[') {
    // The argument still ends in "]", where the conversion stops: "2]" gives 2. An index past the
    // end finds nothing.
    const size_t index = std::stoul(argument);
    return index < found.size() ? std::vector{found[index]} : std::vector<Node*>{};
  }
  // Keeps the nodes that show the text anywhere in or below them; part of a text is enough.
  std::erase_if(found, [&](const Node* node) {
    return std::ranges::none_of(Player::Texts(*node),
                                [&](const auto& text) { return text.find(argument) != text.npos; });
  });
  return found;
}

void CollectTexts(const Node& node, std::vector<std::string>& texts) {
  if (const auto* text = node.TryGet<Text>(); text && !text->GetText().empty()) texts.push_back(text->ShownText());
  for (const Node* child : node.Children()) {
    if (child->IsActive()) CollectTexts(*child, texts);
  }
}

}  // namespace

void Player::Wait(float seconds) {
  // The time is rounded to whole frames, so less than half a frame steps none.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step(kFrame);
}

void Player::WaitUntil(const std::function<bool()>& done, float patience) {
  // The condition is tested before the first frame and once more after the last, so one that
  // already holds costs no time.
  for (long frames = std::lround(patience / kFrame); !done(); --frames) {
    if (frames <= 0) Fail("What was waited for did not happen in {} seconds", patience);
    Step(kFrame);
  }
}

std::vector<Node*> Player::FindAll(std::string_view path) {
  std::vector<Node*> found{&Stage::Current().Root()};
  while (!path.empty() && !found.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // The slash goes with the step, and the last step has none: "A/B" first loses two characters
    // and then one.
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    // Only the first match is followed further, so all results share one parent path. An empty
    // path gives the root.
    found = Matches(*found.front(), step);
  }
  return found;
}

Node* Player::Find(std::string_view path) {
  const auto found = FindAll(path);
  return found.empty() ? nullptr : found.front();
}

Node& Player::At(std::string_view path) {
  Node* node = Find(path);
  if (!node) Fail("\"{}\" is not on the screen", path);
  return *node;
}

std::string Player::TextOf(std::string_view path) {
  const Node& node = At(path);
  if (const auto* text = node.TryGet<Text>()) return text->ShownText();
  const auto texts = Texts(node);
  return texts.empty() ? "" : texts.front();
}

std::vector<std::string> Player::Texts(std::string_view path) { return Texts(At(path)); }

std::vector<std::string> Player::Texts(const Node& node) {
  std::vector<std::string> texts;
  CollectTexts(node, texts);
  return texts;
}

std::vector<std::string> Player::Column(std::string_view path) {
  std::vector<std::string> texts;
  // Every row found must show a text, or at(0) throws.
  for (const Node* node : FindAll(path)) texts.push_back(Texts(*node).at(0));
  return texts;
}

bool Player::CanTap(const Node& node) {
  // The centre must hit this very node; a child or a cover that takes the hit makes it untappable.
  const Node* hit = Stage::Current().input.HitTest(node.CanvasBounds().Centre());
  return node.IsShown() && hit == &node;
}

void Player::WheelTo(const Node& node) {
  constexpr float kWayANotch = 200;  // more than a notch moves, so the node is never overshot
  // Works outwards from the innermost scroll view, since a list may itself lie in another one.
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    const auto* scroll = above->TryGet<ScrollView>();
    const Vec2 middle = scroll ? above->CanvasBounds().Centre() : Vec2(0);
    while (scroll && !CanTap(node)) {
      const Vec2 before = scroll->Offset();
      const Vec2 way = node.CanvasBounds().Centre() - middle;
      // The vertical way is negated because a negative wheel scrolls down: a node 400 below the
      // middle takes -2 notches.
      Stage::Current().input.Wheel(middle, Vec2(way.x, -way.y) / kWayANotch);
      // The view has stopped moving, so more wheeling cannot help and the next one outwards is
      // tried.
      if (glm::distance(scroll->Offset(), before) < 1) break;
    }
  }
}

void Player::Tap(Node& node) {
  WheelTo(node);
  const Vec2 centre = node.CanvasBounds().Centre();
  const Node* hit = Stage::Current().input.HitTest(centre);
  // Another node under the point is an error, so a test never presses something it did not name.
  if (hit != &node) Fail("A tap on \"{}\" reaches \"{}\" instead", node.Path(), hit ? hit->Path() : "nothing");
  TapAt(centre);
}

void Player::TapAt(Vec2 point) {
  Input& input = Stage::Current().input;
  input.PointerDown(point);
  input.PointerUp(point);
  // Press and release fall between two frames, and this frame lets the game respond.
  Step(kFrame);
}

void Player::Drag(Vec2 from, Vec2 to) {
  constexpr int kMoves = 4;
  Stage::Current().input.PointerDown(from);
  for (int move = 1; move <= kMoves; ++move) {
    // The pointer passes a quarter, a half and three quarters of the way, with a frame after each
    // move, and reaches `to` before it is released.
    Stage::Current().input.PointerMove(glm::mix(from, to, static_cast<float>(move) / kMoves));
    Step(kFrame);
  }
  Stage::Current().input.PointerUp(to);
  Step(kFrame);
}

void Player::Type(std::string_view path, std::string_view text) {
  Tap(path);
  TextTarget* field = Stage::Current().input.Focused();
  if (!field) Fail("\"{}\" takes no typing", path);
  // What the field held is selected and deleted, so the new text replaces it.
  field->OnKey(Key::SelectAll);
  field->OnKey(Key::Backspace);
  field->OnText(text);
  Step(kFrame);
}

Node* Player::ScrollUntil(std::string_view listPath, std::string_view rowPath) {
  // The path is looked up afresh each time, as scrolling may change which nodes show the rows.
  return ScrollUntil(listPath, [path = fmt::format("{}/{}", listPath, rowPath)] { return Find(path); });
}

Node* Player::ScrollUntil(std::string_view listPath, const std::function<Node*()>& findRow) {
  constexpr float kNotchesToTheTop = 1e6f;
  constexpr float kNotchesAPage = 3;
  const auto& scroll = At(listPath).Get<ScrollView>();
  const Vec2 point = scroll.node().CanvasBounds().Centre();
  Input& input = Stage::Current().input;
  // The search goes from the top downwards, so a row above the present position is found too. A
  // row already there leaves the list where it is.
  if (!findRow()) input.Wheel(point, {0, kNotchesToTheTop});
  while (!findRow()) {
    const Vec2 before = scroll.Offset();
    input.Wheel(point, {0, -kNotchesAPage});
    // An offset that no longer changes means the end of the list, and the row is not in it.
    if (scroll.Offset() == before) return nullptr;
  }
  return findRow();
}

}  // namespace quillon
