/*
 * Keeps rows just for the items that overlap the scroll view's window. SetCount works out where
 * each item starts, in tops_, from the heights of the templates. Scrolling and each frame then
 * search tops_ for the range in view, return the rows outside it to their template's pool, and
 * take the missing ones from there or clone them. TreeCounter is independent of this and turns a
 * flat index into a group and child.
 */
#include "engine/widgets/list_view.h"

#include <algorithm>

#include "engine/widgets/scroll_view.h"

namespace quillon {

void ListView::Init(int count, Filler filler, TemplateChooser chooser) {
  // This test has to come before filler_ is set, since IsInitialised reads filler_; a second Init
  // then adds no second handler.
  if (!IsInitialised()) node().Get<ScrollView>().onScroll.Add([this] { ShowRowsInView(); });
  filler_ = std::move(filler);
  chooser_ = std::move(chooser);
  SetCount(count, true);
}

void ListView::SetCount(int count, bool resetPosition) {
  count_ = std::max(count, 0);
  ReleaseOutside(0, 0);
  Measure();
  auto& scroll = node().Get<ScrollView>();
  // Even a kept offset goes through ScrollTo, which clamps it to the content height just measured.
  scroll.ScrollTo(resetPosition ? Vec2(0) : scroll.Offset());
  ShowRowsInView();
}

void ListView::Refresh() {
  ReleaseOutside(0, 0);
  ShowRowsInView();
}

void ListView::MoveTo(int index) {
  if (count_ > 0) node().Get<ScrollView>().ScrollTo({0, tops_[std::clamp(index, 0, count_ - 1)] - tops_[0]});
}

ListView::Pool& ListView::PoolOf(int index) {
  const std::string_view name = chooser_ ? chooser_(index) : "item";
  auto pool = pools_.find(name);
  if (pool == pools_.end()) pool = pools_.emplace(name, Pool{&node().Get<ScrollView>().Content().Child(name)}).first;
  return pool->second;
}

void ListView::Measure() {
  Node& content = node().Get<ScrollView>().Content();
  Box& box = content.EditBox();
  box.flow = Flow::None;
  tops_.clear();
  double top = box.padding.top;
  for (int index = 0; index < count_; ++index) {
    tops_.push_back(static_cast<float>(top));
    top += PoolOf(index).pattern->Height() + box.gap.y;
  }
  tops_.push_back(static_cast<float>(top));
  content.SetHeight(count_ > 0 ? tops_.back() - box.gap.y + box.padding.bottom : 0);
}

void ListView::ReleaseOutside(int first, int last) {
  std::erase_if(shown_, [&](const auto& entry) {
    if (entry.first >= first && entry.first < last) return false;
    const auto [row, pool] = entry.second;
    row->SetActive(false);
    pool->free.push_back(row);
    return true;
  });
}

void ListView::ShowRowsInView() {
  if (count_ == 0) return;
  const auto& scroll = node().Get<ScrollView>();
  const auto firstBelow = [this](float y) {
    return static_cast<int>(std::ranges::upper_bound(tops_, y) - tops_.begin());
  };
  // With tops 0, 110, 220, 330 and 440, an offset of 150 and a window of 200, first is 2 - 1 = 1
  // and last is 4, so rows 1 to 3 show.
  const int first = std::max(0, firstBelow(scroll.Offset().y) - 1);
  const int last = std::min(count_, firstBelow(scroll.Offset().y + scroll.Viewport().Height()));
  ReleaseOutside(first, last);
  for (int index = first; index < last; ++index) {
    if (shown_.contains(index)) continue;
    Pool& pool = PoolOf(index);
    if (pool.free.empty()) pool.free.push_back(&pool.pattern->Clone(scroll.Content()));
    Node& row = *pool.free.back();
    pool.free.pop_back();
    shown_[index] = {&row, &pool};
    row.position.y = tops_[index];
    row.SetActive(true);
    filler_(index, row);
  }
}

int TreeCounter::ItemCount() const {
  int count = 0;
  for (const Group& group : groups_) count += group.Items();
  return count;
}

std::optional<TreeCounter::Place> TreeCounter::Locate(int index) const {
  // With an expanded group of two children before a collapsed one, index 2 gives group 0, child 1,
  // and index 3 gives group 1 with child -1, its header.
  for (int group = 0; index >= 0 && group < std::ssize(groups_); index -= groups_[group++].Items()) {
    if (index < groups_[group].Items()) return Place{group, index - 1};
  }
  return std::nullopt;
}

}  // namespace quillon
