// The watch slots and the fate slots: numbered places that each hold one being, and the picker that fills one.
#pragma once

#include "ui/beings/being_rows.h"
#include "ui/kit/form_control.h"
#include "ui/lists/record_list.h"
#include "world/record/world_record.h"

namespace quillon {

class SlotPanel : public FormControl {
 public:
  // Highest level first; within a level, the least gifted.
  static BeingList& GetSort(BeingList& beings);
  static void SetProp(const Node& row, D_Npc& npc, bool showYL);

  void InitUI() { ShowPosition(SlotCount()); }
  void ShowPosition(int count);
  void ShowXQPanel(int slot, const FoundBeings& found = {});
  virtual void Close_XQPanel();
  void Describe(Fields& fields) override;

 private:
  virtual int SlotCount() const = 0;
  virtual const IntMap& Slots() const = 0;
  virtual void Assign(int slot, int npcID) const = 0;

  BeingList Candidates() const;
  void InitFindPanel(const BeingList& beings);
  void InitLoopList_lh(const BeingList& beings);
  void Set_Reincarnation_LH(D_Npc& npc, const Node& row);

  Handle<Node> nContent;  // the slots
  Handle<Node> xqPanel;   // the picker
  Handle<ListView> mLoopListView_lh;
  RecordList<npc_t_Data> mDataSourceMgr_lh;
  bool showYL = false;  // the picker shows karma
  int loockIndex = 0;   // the slot being filled
};

// Its slots grow with the master grade.
class EyePanel : public SlotPanel {
  int SlotCount() const override;
  const IntMap& Slots() const override;
  void Assign(int slot, int npcID) const override;
};

// Its slots grow with the world level.
class FatePanel : public SlotPanel {
 public:
  static inline std::function<void()> uiUpdate;  // runs after the picker closes

  void Close_XQPanel() override;

 private:
  int SlotCount() const override;
  const IntMap& Slots() const override;
  void Assign(int slot, int npcID) const override;
};

}  // namespace quillon
