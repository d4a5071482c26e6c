/*
 * Each effect writes into a Text child that OnCreate looks up, so OnCreate must have run before
 * Show. A new text restarts the floating effect from its home position, waits in the queue of the
 * rolling one, and replaces the unfinished text of the typing one. Rolling and typing keep
 * themselves going: each step schedules the next through a callback until the queue or the
 * characters run out, and then the node is hidden.
 */
#include "ui/animation/text_effects.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "ui/animation/panel_tweens.h"

namespace quillon {

void TextFloat::Show(const std::string& text) {
  constexpr float kMargin = 20;
  constexpr float kHeight = 88;
  node().SetActive(true);
  text_->SetText(text);
  const float width = text_->PreferredWidth().value_or(0);
  text_->node().SetWidth(width);
  node().SetSize({width + kMargin, kHeight});
  // Place and scale are set anew, so a text that interrupts an earlier float still starts from
  // home at full size.
  node().position = home_;
  node().scale = Vec3(1);
  FloatAway(node(), FloatDist, FloatTime, node().Name());
}

void TextFloat::Describe(Fields& fields) {
  fields.Value("FloatDist", FloatDist);
  fields.Value("FloatTime", FloatTime);
}

void TextFloat::OnCreate() {
  home_ = node().position;
  text_ = &node().Get<Text>("Text");
}

void TextRoll::Show(std::string text) {
  show_queue.push_back(std::move(text));
  // An active node counts as busy: the end of its roll takes the next text from the queue. Only an
  // inactive one has to be started here.
  if (!node().IsActive()) ShowNext();
}

void TextRoll::Describe(Fields& fields) {
  fields.Value("RollDist", RollDist);
  fields.Value("RollTime", RollTime);
  fields.Value("StopTime", StopTime);
}

void TextRoll::OnCreate() { show_text = &node().Get<Text>("Text"); }

void TextRoll::ShowNext() {
  constexpr int kShortText = 10;
  constexpr float kSecondsPerFurtherCharacter = 0.4f;
  node().SetActive(!show_queue.empty());
  if (show_queue.empty()) return;
  const std::string text = std::move(show_queue.front());
  show_queue.pop_front();
  show_text->SetText(text);
  show_text->node().position.x = RollDist;
  // With the default StopTime, a text of up to 10 characters stays 3 seconds and one of 15 stays 3
  // + 5 * 0.4 = 5.
  const auto further = static_cast<float>(std::max(0, CountCharacters(text) - kShortText));
  RollTo(0, [this, stay = StopTime + further * kSecondsPerFurtherCharacter] {
    CallAfter(stay, [this] { RollTo(-RollDist, [this] { ShowNext(); }); });
  });
}

void TextRoll::RollTo(float x, std::function<void()> arrived) {
  Node& text = show_text->node();
  TweenMove(text, {x, text.position.y, 0}, RollTime).OnComplete(std::move(arrived));
}

void TextWrite::Show(const std::string& text, std::function<void()> callback) {
  // The steps of an unfinished text would type this one at twice the pace, and end it twice.
  StopRoutine(nextStep_);
  node().SetActive(true);
  show_string.clear();
  show_text->SetText(show_string);
  show_index = 0;
  show_chars = DecodeUtf8(text);
  show_call = std::move(callback);
  Type();
}

void TextWrite::Describe(Fields& fields) { fields.Value("WriteInter", WriteInter); }

void TextWrite::OnCreate() { show_text = &node().Get<Text>("Text"); }

void TextWrite::Type() {
  // An empty text ends here at once, on the direct call from Show.
  if (show_index >= show_chars.size()) {
    if (const auto callback = show_call) Guard(callback);
    return node().SetActive(false);
  }
  nextStep_ = CallAfter(WriteInter, [this] { Type(); });
  // One element of show_chars is a whole code point, so a character of several bytes is never cut
  // in half.
  show_string += EncodeUtf8(show_chars.substr(show_index++, 1));
  show_text->SetText(show_string);
}

}  // namespace quillon
