// The detail window of one being: who it is, how far it has come, and five tabs of what it has lived and gathered.
// It is modal but lets the clock run, and shows the being as it was when the window was last filled.
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace quillon {

class D_Npc;
class ReportCtrl;
class SetCaveListPanel;

class NPC_XQ_Panel : public Behaviour {
 public:
  // Opens above the other panels, on the life record. `uiBack` is called when the window closes.
  void ShowXPPanel(D_Npc& npc, std::function<void()> uiBack = {});
  void CloseXQPanel();
  void Btn_Close();

  void Btn_lc() const { ShowTab("Btn_lc", *scroll_T); }
  void Btn_fb() const { ShowTab("Btn_fb", *scroll_fb); }
  void Btn_st() const { ShowTab("Btn_st", *scroll_gf); }
  void Btn_lw() const { ShowTab("Btn_lw", *scroll_lw); }
  void Btn_sx() const { ShowTab("Btn_sx", *scroll_sx); }

  // The price of a rebirth, in 本源.
  static int GetReincarnation(const D_Npc& npc);
  // Each makes `btn` punish or smite the being and then call `uiBack`, and returns the price in 劫力.
  static int Btn_Punish(const Node& btn, D_Npc& npc, std::function<void()> uiBack);
  int Btn_Tenchu(const Node& btn, D_Npc& npc, std::function<void()> uiBack);

  // Show the action buttons that the master grade allows.
  void Set_Show_Btn() const;
  void Set_Show_Btn_GZ(bool isShow) const;

  void Describe(Fields& fields) override;

 private:
  void ShowLand(D_Npc& npc);
  void OfferLands(D_Npc& npc);
  void ShowTab(std::string_view button, const Node& page) const;

  Handle<ReportCtrl> reportCtrl;
  Handle<Node> xqPanel;  // the window
  Handle<Node> xq_btn;   // the bar of action buttons
  Handle<Node> btn_gz;   // 天眼
  Handle<SetCaveListPanel> caveListPanel;
  std::function<void()> back;
  // The pages: life record, treasures, skills, spirit foods, bonuses.
  Handle<Node> scroll_T, scroll_fb, scroll_gf, scroll_lw, scroll_sx;
};

}  // namespace quillon
