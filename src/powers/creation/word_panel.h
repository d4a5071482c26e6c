// The build menu of the world view: three buttons, each of which asks its price and then opens its creation form.
// It is no panel, so the clock runs on beneath it.
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace quillon {

class CreatCavePanel;
class CreatGoodsPanel;
class CreatNpcPanel;
class Word_XQ;

class WordPanel : public Behaviour {
 public:
  static inline Handle<WordPanel> nInstace;

  void InitUI();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnActivate() override { ShowLocks(); }
  void OnFrame(float) override { ShowLocks(); }

 private:
  struct Offer {
    Handle<Node> button;
    Handle<Node> lock;
    int kind;  // a buildKind
    int road;  // that it needs, or 0
    std::function<void()> openForm;

    bool IsLocked() const;
  };

  void ShowLocks() const;
  void AskPrice(const Offer& offer) const;

  Handle<Node> btns;
  Handle<Word_XQ> word_xq;
  Handle<CreatNpcPanel> creatNpcPanel;
  Handle<CreatCavePanel> creatCavePanel;
  Handle<CreatGoodsPanel> creatGoodsPanel;
  std::vector<Offer> offers_;
};

}  // namespace quillon
