// One line of text that the player edits, with the keyboard or through an input method.
// It shows the text in its label, never as markup, and its placeholder while there is none.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/input.h"
#include "engine/widgets/text.h"

namespace quillon {

class InputField : public TextTarget {
 public:
  static constexpr int kDefaultLimit = 256;

  const std::string& GetText() const { return text_; }
  // Holds the text to the same rules as typing, and fires no event.
  void SetText(std::string_view text);
  bool IsFocused() const;

  void Describe(Fields& fields) override;
  bool TakesTaps() const override { return true; }
  void OnClick(const PointerEvent& event) override;

  void OnText(std::string_view text) override;
  void OnComposition(std::string_view text) override;
  void OnKey(Key key) override;
  void OnFocusLost() override;
  Rect CaretBounds() const override;

  Event<const std::string&> onChange;   // after each edit by the player
  Event<const std::string&> onEndEdit;  // when the keyboard leaves, for whatever reason
  Event<const std::string&> onSubmit;   // on Enter, after onEndEdit

  Handle<Text> label;         // by default the child "Text"
  Handle<Text> placeholder;   // by default the child "Placeholder", if there is one
  int limit = kDefaultLimit;  // in characters
  bool digits = false;        // takes nothing but 0 to 9

 protected:
  void OnCreate() override;

 private:
  class Marks;

  std::u32string Accepted(std::string_view text, int room) const;
  void Replace(int begin, int end, std::u32string_view characters);
  void MoveCaret(int index);
  void Refresh();
  Rect Span(int begin, int end) const;
  void DrawMarks(Painter& painter, const Placement& placement) const;

  std::string text_;
  std::u32string composition_;  // shown at the caret, and not yet part of the text
  int caret_ = 0;
  bool allSelected_ = false;
  double lastEditTime_ = 0;
};

}  // namespace quillon
