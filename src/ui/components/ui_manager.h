// One place from which to show the text effects and to scale a panel in or out.
#pragma once

#include "ui/animation/text_effects.h"

namespace quillon {

class UIManager : public Behaviour {
 public:
  static inline Handle<UIManager> Instance;

  // Ignores the empty text.
  void ShowTextFloat(const std::string& text);
  void ShowTextWrite(const std::string& text, std::function<void()> callback);
  void ShowTextRoll(std::string text);

  static void ShowPanelScale(Node& panel, float seconds);
  static void HidePanelScale(Node& panel, float seconds);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { Instance = this; }

 private:
  Handle<TextFloat> textFloat_;
  Handle<TextWrite> textWrite_;
  Handle<TextRoll> textRoll_;
};

}  // namespace quillon
