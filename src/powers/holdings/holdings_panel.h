// The twin lists of the world's blessed lands and of its treasures: a tree by level, with the unheld ones first.
// Each holding can be upgraded and re-rolled there, and an unheld one granted to a being.
#pragma once

#include "ui/kit/form_control.h"
#include "ui/lists/record_list.h"

namespace quillon {

class NpcListPanel;

// All that the twins differ in; see the source.
struct Lands;
struct Treasures;

template <class Kind, class RowData>
class HoldingsPanel : public FormControl {
 public:
  // Without `isShowTop` the list stays where it was scrolled to.
  void InitUI(bool isShowTop);
  // Shows a title and its emptied panel, and lets the title's button fold the panel.
  static void BtnBinding(Node& title, Node& itemPanel);
  void Describe(Fields& fields) override;

 private:
  void ShowItem(const RowData& record, Node& row);

  Handle<ListView> mLoopListView;
  Handle<Node> tipT;  // shown while the world has none
  Handle<NpcListPanel> npcListPanel;
  RecordTree<RowData> tree_;
};

extern template class HoldingsPanel<Lands, Cave_t_Data>;
extern template class HoldingsPanel<Treasures, Spot_t_Data>;

class SecretPanel : public HoldingsPanel<Lands, Cave_t_Data> {};
class SpotPanel : public HoldingsPanel<Treasures, Spot_t_Data> {};

}  // namespace quillon
