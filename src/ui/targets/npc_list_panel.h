// The one form in which the player picks what a power acts on: a being to reincarnate, punish, smite or endow, or
// the road to research next. Each entry shows the form and fills one mode; only the search passes `findNPC`.
#pragma once

#include <map>

#include "ui/beings/being_rows.h"
#include "ui/kit/form_control.h"
#include "ui/lists/record_list.h"

namespace quillon {

class D_Food;
struct C_Figure_level;
struct C_Road_item;

// One row of a grant list: a candidate, and the one gift that the list is about.
struct D_Food_Data {
  D_Npc* npc = nullptr;
  const D_Food* food = nullptr;
  std::function<void()> back;  // runs after a grant
  const C_Figure_level* cLevel = nullptr;
  D_Goods* gGoods = nullptr;
  int addProp = 0;  // the attribute by which candidates for a land are sorted
  const D_Cave* g = nullptr;
  bool isTH = false;  // the land would replace one that the being holds
};

struct Food_t_Data {
  D_Food_Data npc;
};

class NpcListPanel : public FormControl {
 public:
  using Callback = std::function<void()>;

  enum class uiType { 轮回, 天罚, 天诛, 灵物赐予, 灵宝赐予, 福地赐予, 鸿蒙紫气, 其他 = 10 };

  // ---- The frame, and what other screens borrow from it: npc_list_panel.cpp
  // The living.
  static BeingList Get_Npcs();
  // The living whose 悟性 or 根骨 can still be raised.
  static BeingList Get_Npcs_TC();
  // Wires a "search_bar" over the list. The first also shows the bar.
  static void SetFindUI(BeingList npcList, FindBack findBack, Node& findPanel);
  static void SetFindUI(const Node& findPanel, BeingList npcList, FindBack findBack);

  void Show();
  // Shows the mode's scroll view alone, and returns its content.
  Node& GetContent(uiType nType) const;
  static void HidContent(const Node& content);
  void InitUI_Destiny(const BeingList& /*npcList*/, const Callback& /*back*/) { Show(); }
  void Describe(Fields& fields) override;

  // ---- Verdicts: verdict_lists.cpp
  void InitReincarnation_lh(const FoundBeings& findNPC = {});
  void InitUI_Punish(const FoundBeings& findNPC = {});
  void InitUI_Tenchu(const FoundBeings& findNPC = {});

  // ---- Gifts: grant_lists.cpp. The gift is one of the world's own records, and `back` is called after a grant.
  void Init_HM(const Callback& back, const FoundBeings& findNPC = {});
  void InitFood(const D_Food& food, const Callback& back, const FoundBeings& findNPC = {});
  void Init_CY_Equip(D_Goods& g, const Callback& back, const FoundBeings& findNPC = {});
  void Init_CY_Caves(const D_Cave& g, const Callback& back, const FoundBeings& findNPC = {});

  // ---- Roads: road_list.cpp. `back` is called once the research of the chosen road has begun.
  void Init_Road(const std::vector<const C_Road_item*>& roadList, const Callback& back);

 private:
  // Shows the form in that mode, and returns the mode's scroll view.
  Node& Enter(uiType mode, std::string titleText, std::string hint);
  // What the search found, or else `all()`, over which the search is then wired to `reopen` the mode.
  BeingList Candidates(const FoundBeings& findNPC, const std::function<BeingList()>& all, FindBack reopen) const;
  void InitLoopList(Node& scroll, const BeingList& beings, void (NpcListPanel::*filler)(D_Npc&, Node&));
  void InitLoopList(Node& scroll, const std::vector<D_Food_Data>& rows,
                    void (NpcListPanel::*filler)(const D_Food_Data&, Node&));
  void ShowTip(bool isEmpty, std::string text) const;
  void OfferOneClick(std::string label, Callback action) const;

  void Set_Reincarnation_LH(D_Npc& npc, Node& row);
  void Set_Reincarnation_TF(D_Npc& npc, Node& row);
  void Set_Reincarnation_TZ(D_Npc& npc, Node& row);
  void Set_Reincarnation_HMZQ(D_Npc& npc, Node& row);
  void Set_Reincarnation_lwcy(const D_Food_Data& data, Node& row);
  void Set_Reincarnation_lbcy(const D_Food_Data& data, Node& row);
  void Set_Reincarnation_fdcy(const D_Food_Data& data, Node& row);

  void PunishInTurn(const BeingList& beings);
  // Returns whether it ran.
  static bool FeedInTurn(const D_Food& food, const BeingList& beings);

  Handle<Text> tipT;     // shown for an empty list
  Handle<Text> numberT;  // the hint line
  Handle<Text> title;
  Handle<NPC_XQ_Panel> xqPanel;
  Callback hmBack;                                            // after a grant of violet qi
  std::map<const Node*, RecordList<npc_t_Data>> beingLists_;  // by scroll view
  std::map<const Node*, RecordList<Food_t_Data>> grantLists_;
  // Rows are recycled, so a row's toggle cannot remember whose rebirth is to draw a new character.
  std::map<int, bool> randomChar_;
};

}  // namespace quillon
