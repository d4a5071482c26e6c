// The world view. It starts the world's map and keeps its layers rebuilt, whichever view is shown.
// What the player sees is drawn by the behaviours beneath it, which look at the world only while they are shown.
#pragma once

#include "engine/scene/node.h"

namespace quillon {

class ScrollView;

class MapCanvas : public Behaviour {
 public:
  static inline Handle<MapCanvas> nInstace;

  // When play starts: builds the map and gives the beings their first turn.
  void InitUI();
  // Brings that point, in map units, to the middle of the view.
  void LookAt(Vec2 point) const;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { nInstace = this; }
  void OnFixedStep(float seconds) override;

 private:
  void LayOutContinents();
  void ShowGuide();
  void BeginDevelopment(int landID);

  Handle<ScrollView> mapUI;
  Handle<Node> panelUI;      // the continents, after their template
  Handle<Node> guideAnimal;  // points at a continent to develop, until the player has tried it
  bool isGuide = false;
  bool playing_ = false;
};

}  // namespace quillon
