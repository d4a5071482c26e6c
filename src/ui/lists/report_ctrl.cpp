/*
 * Draws a long list with just the cells that the view needs. New rows go into data_list; ShowData
 * then has InitData measure them all and UpdateView fill cells at the current offset, while a
 * scroll runs UpdateView alone. So ypos_list has to match data_list row for row whenever the view
 * scrolls.
 */
#include "ui/lists/report_ctrl.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace quillon {

ReportCell& ReportCell::Copy(Node& parent) const {
  auto& copy = node().Clone(parent).Get<ReportCell>();
  copy.Show();
  return copy;
}

void StringCell::Describe(Fields& fields) {
  fields.Value("SpaceHeight", SpaceHeight);
  fields.Reference("ShowText", ShowText);
}

void StringCell::Set(const ReportData& row) {
  Show();
  ShowText->SetText(row.data);
  node().SetHeight(ShowText->node().Height() + SpaceHeight);
}

void ReportCtrl::Describe(Fields& fields) { fields.Value("SpaceHeight", SpaceHeight); }

void ReportCtrl::OnCreate() {
  // Set before ShowData, which measures and draws nothing without it; rows handed over earlier
  // appear now.
  isAwek = true;
  scroll_view = &node().Get<ScrollView>();
  scroll_view->onScroll.Add([this] { UpdateView(scroll_view->Offset().y); });
  refer_cell = &scroll_view->Content().ChildAt(0).Get<ReportCell>();
  ShowData();
}

void ReportCtrl::SetString(std::vector<std::string> lines) {
  data_list.clear();
  for (std::string& line : lines) data_list.push_back({std::move(line)});
  if (isAwek) ShowData();
}

void ReportCtrl::Show(std::vector<ReportData> list) {
  data_list = std::move(list);
  ShowData();
}

void ReportCtrl::Add(ReportData row) {
  data_list.push_back(std::move(row));
  ShowData();
}

void ReportCtrl::ShowData() {
  if (isAwek) {
    InitData();
    scroll_view->ScrollToBottom();
    UpdateView(scroll_view->Offset().y);
    node().MoveToFront();
  }
  node().SetActive(true);
}

// Puts each row into refer_cell just to read its height. With heights 40 and 60 and a SpaceHeight
// of 25, the tops are 0 and 65 and the content is 150 high, or as high as the viewport if that is
// more.
void ReportCtrl::InitData() {
  ypos_list.clear();
  double top = 0;
  for (const ReportData& row : data_list) {
    refer_cell->Set(row);
    ypos_list.push_back(static_cast<float>(top));
    top += refer_cell->Height() + SpaceHeight;
  }
  refer_cell->Hide();
  scroll_view->Content().SetHeight(std::max(static_cast<float>(top), scroll_view->Viewport().Height()));
}

void ReportCtrl::UpdateView(float y) {
  const float bottom = y + scroll_view->Viewport().Height();
  // Counts the tops at or above y; the last of those rows is the first to draw. Tops 0, 65 and 150
  // with y at 70 give 2, so drawing starts at row 1.
  const size_t above = std::ranges::upper_bound(ypos_list, y) - ypos_list.begin();
  size_t used = 0;
  for (size_t row = above > 0 ? above - 1 : 0; row < ypos_list.size() && ypos_list[row] <= bottom; ++row) {
    ReportCell& cell = GetCell(used++);
    cell.Set(data_list[row]);
    cell.Set(0, ypos_list[row]);
  }
  for (; used < cell_list.size(); ++used) cell_list[used]->Hide();
}

ReportCell& ReportCtrl::GetCell(size_t index) {
  // UpdateView asks for indexes from 0 upwards without gaps, so at most one cell is lacking at a
  // time.
  if (index == cell_list.size()) cell_list.emplace_back(&refer_cell->Copy(scroll_view->Content()));
  return *cell_list[index];
}

}  // namespace quillon
