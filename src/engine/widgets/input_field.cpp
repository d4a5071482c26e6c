/*
 * Edits one line of text held as UTF-8, with a caret counted in characters and a composition that
 * is shown but not yet part of the text. Typing and deleting go through Replace, which moves the
 * caret and then raises onChange. MoveCaret ends a selection and calls Refresh, which rebuilds the
 * label and its scroll. Marks then draws the caret, underline or selection from the label's
 * layout.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>

#include "engine/core/arithmetic.h"
#include "engine/core/utf8.h"
#include "engine/render/painter.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace quillon {
namespace {

// Also the thickness of the line under a composition.
constexpr float kCaretWidth = 3;
// A whole cycle: the caret shows for the first 0.53 seconds and is gone for the rest.
constexpr double kBlinkSeconds = 1.06;
constexpr float kSelectionOpacity = 0.22f;
constexpr int kLongestComposition = 128;

std::u32string Printable(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, IsControlCharacter);
  return characters;
}

}  // namespace

// Sits on the label's node, so that the caret and the selection are drawn above the field's background.
class InputField::Marks : public Behaviour {
 public:
  explicit Marks(InputField& field) : field_(&field) {}

  void Draw(Painter& painter, const Placement& placement) override {
    if (field_ && field_->IsFocused()) field_->DrawMarks(painter, placement);
  }

 private:
  Handle<InputField> field_;
};

void InputField::Describe(Fields& fields) {
  fields.Reference("label", label);
  fields.Reference("placeholder", placeholder);
  fields.Value("limit", limit);
  if (limit <= 0) Fail("{}: the limit of an input field must be positive", node().Path());
  fields.Value("digits", digits);
  fields.Custom("text", [this](std::string_view text) { SetText(text); });
  fields.Binding("onChange", onChange);
  fields.Binding("onEndEdit", onEndEdit);
  fields.Binding("onSubmit", onSubmit);
}

void InputField::OnCreate() {
  if (!label) label = &node().Get<Text>("Text");
  if (!placeholder && node().Find("Placeholder")) placeholder = &node().Get<Text>("Placeholder");
  label->SetRich(false);
  TextStyle& style = label->EditStyle();
  // Span and the scrolling reckon along a single line.
  style.wrap = false;
  style.smallestSize.reset();
  label->node().Add<Marks>(*this);
  Refresh();
}

bool InputField::IsFocused() const { return Stage::Current().input.Focused() == this; }

std::u32string InputField::Accepted(std::string_view text, int room) const {
  std::u32string characters = Printable(text);
  if (digits) {
    // An input method left in its full-width mode still means digits.
    for (char32_t& code : characters) {
      if (code >= U'０' && code <= U'９') code -= U'０' - U'0';
    }
    std::erase_if(characters, [](char32_t code) { return code < U'0' || code > U'9'; });
  }
  // The room may be negative, when the text is already longer than the limit.
  return characters.substr(0, std::max(room, 0));
}

void InputField::SetText(std::string_view text) {
  std::string accepted = EncodeUtf8(Accepted(text, limit));
  // An unchanged text leaves the caret, the selection and a running composition alone.
  if (accepted == text_) return;
  text_ = std::move(accepted);
  composition_.clear();
  // Clamps the caret to the new text before Refresh uses it. No onChange is raised on this path.
  MoveCaret(CountCharacters(text_));
}

void InputField::OnClick(const PointerEvent& event) {
  // While composing, the label holds characters that text_ lacks, so a position in it would not be
  // a caret index.
  if (event.button != PointerButton::Left || !composition_.empty()) return;
  const float x = label->node().ToCanvas().Inverse()(event.position).x + label->scroll.value_or(0);
  // The caret goes to the nearer side of the tapped character: with boxes 10 wide from 0, a tap at
  // 17 passes the centres 5 and 15 and gives 2.
  const auto before = std::ranges::count_if(label->Layout().characters,
                                            [x](const PlacedCharacter& placed) { return placed.box.Centre().x < x; });
  Stage::Current().input.Focus(this);
  MoveCaret(ToInt(before));
}

void InputField::OnText(std::string_view text) {
  composition_.clear();
  const int length = CountCharacters(text_);
  // A selection will be replaced whole, so the full limit is free. Otherwise, with 8 characters
  // and a limit of 10, three typed ones are cut to two.
  const std::u32string typed = Accepted(text, allSelected_ ? limit : limit - length);
  // Refresh is still needed, to take the ended composition off the label.
  if (typed.empty()) return Refresh();
  Replace(caret_, caret_, typed);
}

void InputField::OnComposition(std::string_view text) {
  composition_ = Printable(text).substr(0, kLongestComposition);
  // Composing over a selection deletes it at once; Replace widens the empty range to the whole
  // text.
  if (allSelected_ && !composition_.empty()) return Replace(caret_, caret_, {});
  Refresh();
}

void InputField::OnKey(Key key) {
  // While it composes, the keys are the input method's.
  if (!composition_.empty()) return;
  const int length = CountCharacters(text_);
  switch (key) {
    // At the start of the text the range is empty, so nothing changes and no onChange follows.
    case Key::Backspace: return Replace(std::max(caret_ - 1, 0), caret_, {});
    case Key::Delete: return Replace(caret_, std::min(caret_ + 1, length), {});
    case Key::Left: return MoveCaret(allSelected_ ? 0 : caret_ - 1);
    case Key::Right: return MoveCaret(caret_ + 1);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(length);
    case Key::SelectAll:
      MoveCaret(length);
      // Set after MoveCaret, which clears it. The caret stays at the end, and DrawMarks counts on
      // that for the selection's width.
      allSelected_ = length > 0;
      return;
    case Key::Escape: return Stage::Current().input.Focus(nullptr);
    case Key::Enter: Stage::Current().input.Focus(nullptr); return onSubmit(std::string(text_));
  }
}

void InputField::OnFocusLost() {
  composition_.clear();
  MoveCaret(0);
  // A copy, here and for the other events, since a listener may set the text.
  onEndEdit(std::string(text_));
}

// A selection goes in place of the given characters.
void InputField::Replace(int begin, int end, std::u32string_view characters) {
  std::u32string edited = DecodeUtf8(text_);
  if (allSelected_) {
    begin = 0;
    end = Count(edited);
  }
  // The indices count characters, which is why the text is decoded first.
  edited.replace(begin, end - begin, characters);
  const std::string before = std::exchange(text_, EncodeUtf8(edited));
  // Caret and label are brought up to date before the listener runs, as it may set the text
  // itself.
  MoveCaret(begin + Count(characters));
  if (text_ != before) onChange(std::string(text_));
}

void InputField::MoveCaret(int index) {
  caret_ = std::clamp(index, 0, CountCharacters(text_));
  allSelected_ = false;
  Refresh();
}

void InputField::Refresh() {
  if (!label) return;
  // Restarts the blink, so the caret is visible right after an edit or a move.
  lastEditTime_ = Stage::Current().Time();
  // The insertion throws if the caret lies beyond the text, so text_ must not shrink without
  // MoveCaret before the next Refresh. "ab" with the caret at 1 and "x" composed shows "axb".
  label->SetText(EncodeUtf8(DecodeUtf8(text_).insert(caret_, composition_)));
  if (placeholder) placeholder->node().SetActive(label->GetText().empty());

  const Edges& padding = label->node().GetBox().padding;
  const float right = label->node().Width() - padding.right - kCaretWidth;
  const int caret = caret_ + Count(composition_);
  const Rect all = Span(0, Count(label->Layout().characters));
  // Scrolling by least puts the text's start at the left padding; scrolling by most puts its end
  // at the right, with room for the caret.
  const float least = all.min.x - padding.left;
  const float most = all.max.x - right;
  float scroll = std::min(least, std::max(most, 0.f));
  if (least < most && IsFocused()) {
    const float x = Span(caret, caret).min.x;
    // Scrolls no further than the caret needs. With no padding, right at 100 and text from 0 to
    // 250, a caret at 250 moves the scroll from 0 to 150, and one at 40 then brings it back to 40.
    scroll = std::clamp(std::min(std::max(label->scroll.value_or(0), x - right), x - padding.left), least, most);
  }
  label->scroll = scroll;
}

// The room that these characters of the label take in its node, before scrolling.
Rect InputField::Span(int begin, int end) const {
  const auto& characters = label->Layout().characters;
  if (characters.empty()) {
    const Edges& padding = label->node().GetBox().padding;
    // An empty label has no boxes to measure, so a line without width stands where its alignment
    // would put the text.
    const Vec2 line{0, label->Layout().size.y};
    const Vec2 corner = padding.Leading() + (label->node().Size() - padding.Total() - line) * label->Style().align;
    return {corner, corner + line};
  }
  const Rect& last = characters.back().box;
  // An index past the last character gives that character's right edge, so Span(n, n) is the
  // caret's place at the end.
  const auto edge = [&](int index) { return index < Count(characters) ? characters[index].box.min.x : last.max.x; };
  return {{edge(begin), last.min.y}, {edge(end), last.max.y}};
}

Rect InputField::CaretBounds() const {
  const int caret = caret_ + Count(composition_);
  const Rect line = Span(caret, caret);
  const Vec2 scroll{label->scroll.value_or(0), 0};
  return label->node().ToCanvas().Bounds({line.min - scroll, line.max - scroll + Vec2(kCaretWidth, 0)});
}

void InputField::DrawMarks(Painter& painter, const Placement& placement) const {
  const Edges& padding = label->node().GetBox().padding;
  const Vec2 scroll{label->scroll.value_or(0), 0};
  const auto fill = [&](Rect area, float opacity) {
    area = {area.min - scroll, area.max - scroll};
    // Keeps marks of scrolled text out of the padding.
    area.min.x = std::max(area.min.x, padding.left);
    area.max.x = std::min(area.max.x, placement.size.x - padding.right);
    painter.Fill(placement, area, label->color * Color{1, 1, 1, opacity});
  };
  if (allSelected_) return fill(Span(0, caret_), kSelectionOpacity);
  const Rect composed = Span(caret_, caret_ + Count(composition_));
  // The underline has no width when nothing is composed.
  fill({{composed.min.x, composed.max.y - kCaretWidth}, composed.max}, 1);
  if (std::fmod(Stage::Current().Time() - lastEditTime_, kBlinkSeconds) < kBlinkSeconds / 2) {
    fill({{composed.max.x, composed.min.y}, {composed.max.x + kCaretWidth, composed.max.y}}, 1);
  }
}

}  // namespace quillon
