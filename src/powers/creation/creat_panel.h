// The grant picker: the living beings that could take a blessed land or treasure that is being created.
// Closing it without a choice leaves the creation form open beneath.
#pragma once

#include <functional>

#include "ui/kit/form_control.h"
#include "ui/lists/record_list.h"

namespace quillon {

class CreatPanel : public FormControl {
 public:
  // Gets the id of the chosen being.
  using CallBack = std::function<void(int)>;
  enum class showType { 赐予灵宝 = 1, 赐予福地 = 2 };

  void InitUI_Cave(const D_Cave& cave, CallBack back);
  void InitUI_Goods(const D_Goods& goods, CallBack back);
  void AIBtn() { Close(); }

  void Describe(Fields& fields) override;

 private:
  template <class Thing>
  void Offer(const Thing& thing, std::string header, CallBack back);
  void InitLoopList_tc(const std::vector<D_Npc*>& candidates);
  void Set_Reincarnation_TF(D_Npc& npc, const Node& row);    // for a blessed land
  void Set_Reincarnation_g_tc(D_Npc& npc, const Node& row);  // for a treasure
  void FillRow(D_Npc& npc, const Node& row, std::string description);

  Handle<ListView> mLoopListView_tc;
  Handle<Text> botyT;  // says what is granted
  RecordList<npc_t_Data> mDataSourceMgr_tc;
  showType dicType = showType::赐予灵宝;
  CallBack back_;
};

}  // namespace quillon
