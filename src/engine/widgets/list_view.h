// The recycling list: however many items it has, it holds only the rows in view. It sits beside a ScrollView, whose
// content starts with the inactive row templates and gives the gap between rows. TreeCounter makes it a tree.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace quillon {

class ListView : public Behaviour {
 public:
  // Gets an active row that another item may have used before, so it sets everything that differs between items.
  using Filler = std::function<void(int index, Node& row)>;
  // The name of an item's template. Without one, every item is an "item".
  using TemplateChooser = std::function<std::string_view(int index)>;

  // Shows `count` items from the top.
  void Init(int count, Filler filler, TemplateChooser chooser = {});
  bool IsInitialised() const { return filler_ != nullptr; }

  // Fills the rows in view again.
  void SetCount(int count, bool resetPosition);
  int ItemCount() const { return count_; }
  void Refresh();

  // Puts the item at the top of the view, or as near to it as the list's end allows.
  void MoveTo(int index);

 protected:
  void OnFrame(float) override { ShowRowsInView(); }

 private:
  struct Pool {
    Node* pattern = nullptr;
    std::vector<Node*> free;
  };

  Pool& PoolOf(int index);
  void Measure();
  void ShowRowsInView();
  void ReleaseOutside(int first, int last);

  Filler filler_;
  TemplateChooser chooser_;
  int count_ = 0;
  std::vector<float> tops_;  // of each item, and of the end
  std::map<std::string, Pool, std::less<>> pools_;
  std::map<int, std::pair<Node*, Pool*>> shown_;
};

// Lays groups of rows, each under a header that expands and collapses, out as the items of one list.
class TreeCounter {
 public:
  static constexpr int kHeader = -1;

  struct Place {
    int group = 0;
    int child = kHeader;
  };

  void Clear() { groups_.clear(); }
  void AddGroup(int childCount, bool expanded) { groups_.push_back({childCount, expanded}); }
  bool IsExpanded(int group) const { return groups_.at(group).expanded; }
  void ToggleExpanded(int group) { groups_.at(group).expanded ^= true; }

  // Headers, and the rows of expanded groups.
  int ItemCount() const;
  // Nothing outside [0, ItemCount()).
  std::optional<Place> Locate(int index) const;

 private:
  struct Group {
    int childCount = 0;
    bool expanded = true;

    int Items() const { return 1 + (expanded ? childCount : 0); }
  };

  std::vector<Group> groups_;
};

}  // namespace quillon
