// The birth of a world: the opening text, the planet that grows out of it, and the name that the player gives it.
#pragma once

#include "engine/scene/node.h"

namespace quillon {

class CreatNamePanel;
class InputField;

class Init_Game : public Behaviour {
 public:
  void InitCreat();
  void Btn_CreatName();
  // Puts the opening away and brings back what it hid.
  void InitScen();

  void Describe(Fields& fields) override;

 private:
  void ShowGame(bool shown) const;

  Handle<Node> nEarth;  // the universe view
  Handle<Node> map;     // the world view
  Handle<Node> mainPanel;
  Handle<CreatNamePanel> creatPanel;
  Handle<Node> xq;    // the newborn planet
  Handle<Node> core;  // of the chaos, which the grown planet hides
  Handle<InputField> nInput;
};

}  // namespace quillon
