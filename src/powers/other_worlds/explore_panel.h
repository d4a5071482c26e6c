// Exploration: a short search finds an opponent, another player's world or one made here, which the player fights for
// a reward, gives up or draws again. Years of cool-down follow.
#pragma once

#include <cstdint>
#include <string>

#include "ui/kit/form_control.h"
#include "world/fight/other_worlds.h"

namespace quillon {

class ExplorePanel : public FormControl {
 public:
  void InitUI();
  // Draws an encounter; without `rWorld`, never one from the server.
  void RandomKind(bool isAD, bool rWorld);
  // Fills the encounter display, and stores the encounter unless one is stored.
  void ShowPanel(const C_seek_kind& kind, const std::string& name, int64_t att, const IntMap& reward);
  // Ends the search and shows the encounter.
  void ShowObj();
  static IntMap GetReward(const C_seek_kind& kind) { return DrawSeekReward(kind); }
  // The address that asks for another player's world between these powers.
  static std::string GetNpc(int64_t power1, int64_t power2);
  // Grants the reward on show.
  void SetReward();

  void Describe(Fields& fields) override;

 protected:
  void OnFrame(float seconds) override;
  void OnHide() override { ++draw_; }

 private:
  void ShowCoolDown();
  void ShowReward();
  void Found(const C_seek_kind& kind, const Opponent& opponent, const IntMap& reward);
  void Fight(const Opponent& opponent);

  Handle<Node> animalObj;   // the search
  Handle<Node> bodyPanel;   // the encounter
  Handle<Node> timePanel;   // the cool-down
  bool isNet = false;       // the server has yet to reply
  int nNumber = 0;          // ticks of the search
  float nTime = 0;          // seconds since the last
  bool isShowTime = false;  // the search has lasted long enough
  IntMap reward_;
  uint64_t draw_ = 0;  // a reply counts only while this is what it was at the request
};

}  // namespace quillon
