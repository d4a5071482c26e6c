// The tutorial: it dims the main screen and points at one button after another, and the player's taps really press
// them. The dimmer lies under every panel, so whatever opens can be left; the tutorial then picks up where it can.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace quillon {

// One tutorial.
class GuideItem : public Behaviour {
 public:
  void Describe(Fields& fields) override;

  std::string Key;
  std::vector<Handle<Node>> Objs;  // a button of the main screen, then buttons of the panels that it leads to
  std::vector<std::string> desc;   // one text for each of them, without blanks
};

class GuideControl : public Behaviour {
 public:
  static inline Handle<GuideControl> Instance;

  // Takes the place of a tutorial that is running. An unknown key ends at once.
  void StartGuide(std::string_view key, std::function<void()> overCall);
  static bool IsFinish(std::string_view key);
  // The button that the running tutorial waits for; nothing when none runs.
  const Node* Target() const { return guide_item ? guide_item->Objs.at(guide_step).Get() : nullptr; }
  void DoOverCall() const;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { Instance = this; }
  void OnFrame(float seconds) override;

 private:
  Node& Step() const { return *guide_item->Objs.at(guide_step); }
  // The first step from `step` on, going by `direction`, whose button is on a shown panel; 0 when there is none.
  int FindShownStep(int step, int direction) const;
  void GoTo(int step);
  void SetLayer(Node& object);
  void Release();
  void OnBtnClick();
  void Recover();
  void Finish();
  void Point() const;

  Handle<Node> BgImg;     // the dimmer
  Handle<Node> AnimaImg;  // the pointer
  Handle<Node> speech_;   // the bubble around the step's text
  std::vector<Handle<GuideItem>> Items;
  Handle<GuideItem> guide_item;  // the running tutorial
  int guide_step = 0;
  int obj_layer = 1;  // the next sorting layer
  std::function<void()> over_call;
  int listener_ = 0;  // on the target's button
};

}  // namespace quillon
