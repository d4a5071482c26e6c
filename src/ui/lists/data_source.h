// What a recycling list shows: one row record for each element of a list, flat or in titled groups.
// A row record is made from its element, and points at a saved record that lives as long as the world.
#pragma once

#include <string>
#include <vector>

#include "engine/core/arithmetic.h"

namespace quillon {

class D_Cave;
class D_Goods;
class D_Npc;

struct npc_t_Data {
  D_Npc* npc = nullptr;
};

struct Cave_t_Data {
  D_Cave* d = nullptr;
};

struct Spot_t_Data {
  D_Goods* g = nullptr;
};

template <class T>
class DataSourceMgr {
 public:
  DataSourceMgr() = default;
  template <class Element>
  explicit DataSourceMgr(const std::vector<Element>& elements) {
    mItemDataList.reserve(elements.size());
    for (const Element& element : elements) mItemDataList.push_back(T{element});
  }

  T& Append(T row) { return mItemDataList.emplace_back(std::move(row)); }

  int TotalItemCount() const { return Count(mItemDataList); }
  // Nothing outside the list.
  const T* GetItemDataByIndex(int index) const {
    return index >= 0 && index < TotalItemCount() ? &mItemDataList[index] : nullptr;
  }

 private:
  std::vector<T> mItemDataList;
};

// One group of a tree list.
template <class T>
class TreeViewItemData {
 public:
  template <class Element>
  void RefreshItemDataList(const std::vector<Element>& elements, const std::string& title) {
    mName = title + "(" + std::to_string(elements.size()) + ")";
    mChildItemDataList = DataSourceMgr<T>(elements);
  }

  void AddChild(T row) { mChildItemDataList.Append(std::move(row)); }

  int ChildCount() const { return mChildItemDataList.TotalItemCount(); }
  const T* GetChild(int index) const { return mChildItemDataList.GetItemDataByIndex(index); }

  std::string mName;

 private:
  DataSourceMgr<T> mChildItemDataList;
};

// Groups in the order in which they are shown. Two may share a title.
template <class Element>
using TitledGroups = std::vector<std::pair<std::string, std::vector<Element>>>;

template <class T>
class TreeViewDataSourceMgr : public DataSourceMgr<TreeViewItemData<T>> {
 public:
  TreeViewDataSourceMgr() = default;
  template <class Element>
  explicit TreeViewDataSourceMgr(const TitledGroups<Element>& groups) {
    for (const auto& [title, elements] : groups) this->Append({}).RefreshItemDataList(elements, title);
  }

  int TreeViewItemCount() const { return this->TotalItemCount(); }
};

}  // namespace quillon
