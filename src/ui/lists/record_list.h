// The two ways in which a screen puts records into a recycling list. A screen keeps one of these as a member, and
// gives it the records and what fills a row; the list asks for the rows in view as it scrolls.
#pragma once

#include <functional>

#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "ui/lists/data_source.h"
#include "ui/lists/item_title.h"

namespace quillon {

// Rows of the template "item".
template <class T>
class RecordList {
 public:
  using RowFiller = std::function<void(const T& record, Node& row)>;

  // A list that was shown before keeps its scroll position.
  template <class Element>
  void Show(ListView& view, const std::vector<Element>& elements, RowFiller filler) {
    mDataSourceMgr = DataSourceMgr<T>(elements);
    filler_ = std::move(filler);
    if (view.IsInitialised()) return view.SetCount(mDataSourceMgr.TotalItemCount(), false);
    view.Init(mDataSourceMgr.TotalItemCount(), [this](int index, Node& row) { OnGetItemByIndex(index, row); });
  }

 private:
  void OnGetItemByIndex(int index, Node& row) const {
    if (const T* record = mDataSourceMgr.GetItemDataByIndex(index)) filler_(*record, row);
  }

  DataSourceMgr<T> mDataSourceMgr;
  RowFiller filler_;
};

// Headers of the template "TitlePanel", each over its group's rows of the template "itemPanel".
template <class T>
class RecordTree {
 public:
  using RowFiller = std::function<void(const T& record, Node& row)>;

  // Every group starts expanded.
  template <class Element>
  void Show(ListView& view, const TitledGroups<Element>& groups, RowFiller filler, bool resetPosition = true) {
    mTreeViewDataSourceMgr = {};
    ShowKeepingFolds(view, groups, std::move(filler), resetPosition);
  }

  // A group stays collapsed where the one that stood in its place was, and had as many rows.
  template <class Element>
  void ShowKeepingFolds(ListView& view, const TitledGroups<Element>& groups, RowFiller filler, bool resetPosition) {
    TreeCounter counter;
    for (int group = 0; group < Count(groups); ++group) {
      const int rows = Count(groups[group].second);
      const TreeViewItemData<T>* before = mTreeViewDataSourceMgr.GetItemDataByIndex(group);
      counter.AddGroup(rows, !before || before->ChildCount() != rows || mTreeItemCountMgr.IsExpanded(group));
    }
    mTreeItemCountMgr = std::move(counter);
    mLoopListView = &view;
    mTreeViewDataSourceMgr = TreeViewDataSourceMgr<T>(groups);
    filler_ = std::move(filler);
    if (view.IsInitialised()) return view.SetCount(mTreeItemCountMgr.ItemCount(), resetPosition);
    view.Init(
        mTreeItemCountMgr.ItemCount(), [this](int index, Node& row) { OnGetItemByIndex(index, row); },
        [this](int index) { return IsHeader(index) ? "TitlePanel" : "itemPanel"; });
  }

  // For a screen whose headers differ by more than their titles.
  std::function<void(int group, const Node& header)> fillHeader;

 private:
  bool IsHeader(int index) const { return mTreeItemCountMgr.Locate(index).value().child == TreeCounter::kHeader; }

  void OnGetItemByIndex(int index, Node& row) {
    const TreeCounter::Place place = mTreeItemCountMgr.Locate(index).value();
    const TreeViewItemData<T>& group = *mTreeViewDataSourceMgr.GetItemDataByIndex(place.group);
    if (const T* record = group.GetChild(place.child)) return filler_(*record, row);
    auto& header = row.Get<item_title>();
    header.mText->SetText(group.mName);
    header.SetItemData(place.group, mTreeItemCountMgr.IsExpanded(place.group));
    header.SetClickCallBack([this](int clicked) { OnExpandClicked(clicked); });
    if (fillHeader) fillHeader(place.group, row);
  }

  void OnExpandClicked(int group) {
    mTreeItemCountMgr.ToggleExpanded(group);
    mLoopListView->SetCount(mTreeItemCountMgr.ItemCount(), false);
  }

  Handle<ListView> mLoopListView;
  TreeViewDataSourceMgr<T> mTreeViewDataSourceMgr;
  TreeCounter mTreeItemCountMgr;
  RowFiller filler_;
};

}  // namespace quillon
