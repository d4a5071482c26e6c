// The banner that announces a newly opened function or a great deed. It hides itself, and does not stop the clock.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace quillon {

class Text;

class FunTipsPanel : public Behaviour {
 public:
  static inline Handle<FunTipsPanel> nInstace;

  // There is no queue: a second text replaces the first and gets the full time.
  void ShowTips(std::string str);
  // The same, but the banner stays until the player next presses anywhere: taps, or begins to drag the map. A banner
  // shown over it in the meantime gets its time, and this one then comes back.
  void ShowUntilPressed(std::string str);
  void ClosePanel() { nPanel->SetActive(false); }
  bool IsShowing() const { return nPanel->IsActive(); }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { nInstace = this; }
  void OnFrame(float) override;

 private:
  void Place() const;

  Handle<Node> nPanel;
  Handle<Text> t;
  Vec3 place_{0};
  Vec3 aside_{0};  // where it stands while a panel is open, clear of that panel
  bool untilPressed_ = false;
  bool armed_ = false;    // a frame has passed since it was shown, so the press that showed it does not count
  std::string standing_;  // the text that stays until pressed, while it is to stay
};

}  // namespace quillon
