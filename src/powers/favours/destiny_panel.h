// The destiny contest: who holds the world's destiny, the cool-down or the choice of the next contest, and its rounds.
#pragma once

#include <optional>

#include "ui/kit/form_control.h"
#include "world/project/contest.h"

namespace quillon {

struct Sprite;

class DestinyPanel : public FormControl {
 public:
  void InitUI();
  void ShowAtt(const C_weird_kind& option);
  void StarAtt();
  void CloseXQPanel();
  void Describe(Fields& fields) override;

 private:
  void ShowHolder() const;
  void ShowOptions();
  void Choose(const C_weird_kind& option);
  void ShowSide(const Node& side, const DestinyContest::Entrant& entrant, bool wins) const;
  const Sprite* Picture(int kind, int id = 0) const;

  std::vector<std::string> kindImg;  // the holder's icon, then one for each weirdKind
  Handle<Node> nContent;             // the options
  Handle<Node> zjPanel;              // the holder
  Handle<Node> xqPanel;              // the contest
  Handle<Node> xqContent;            // its pairs
  Handle<Node> tipT;                 // the headline
  Handle<Node> animal;               // shown during the cool-down
  std::optional<DestinyContest> contest_;
};

}  // namespace quillon
