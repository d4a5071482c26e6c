// The opening text of a new world, typed character by character before the player is asked for a name.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "ui/kit/form_control.h"

namespace quillon {

class Text;

class CreatNamePanel : public FormControl {
 public:
  using BackEvents = std::function<void()>;

  // `callback` runs when the text is whole and the naming form is up.
  void InitUI(BackEvents callback);
  void TypingAnima(std::string_view text, BackEvents completion);
  void StarTyping();

  void Describe(Fields& fields) override;

  Event<> backEvents;  // the text is typed; each text replaces the listeners

 private:
  Handle<Text> nTxt;
  Handle<Node> mzPanel;     // the naming form
  float typingTime = 0.1f;  // seconds a character
  std::u32string dicTxt;    // the whole text
  size_t showIndex = 0;     // the next character
  RoutineId nextStroke_ = 0;
};

}  // namespace quillon
