// A recycling list of texts of varying height, such as a being's life record. It sits beside a ScrollView whose
// content starts with one inactive cell: that cell measures every row, and copies of it show the rows in view.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace quillon {

class ScrollView;
class Text;

struct ReportData {
  std::string data;
};

class ReportCell : public Behaviour {
 public:
  float Width() const { return node().Width(); }
  float Height() const { return node().Height(); }
  // Fills the cell, which then has the row's height.
  virtual void Set(const ReportData& /*row*/) { Show(); }
  void Set(float x, float y) const { node().position = {x, y, 0}; }

  bool IsShow() const { return node().IsActive(); }
  void Show() const { node().SetActive(true); }
  void Hide() const { node().SetActive(false); }
  ReportCell& Copy(Node& parent) const;
};

class StringCell : public ReportCell {
 public:
  using ReportCell::Set;
  void Set(const ReportData& row) override;

  void Describe(Fields& fields) override;

 private:
  float SpaceHeight = 20;  // added to the text's height
  Handle<Text> ShowText;
};

class ReportCtrl : public Behaviour {
 public:
  // Rows that are set before the control is created wait for that. Every redraw ends at the last row.
  void SetString(std::vector<std::string> lines);
  void Show(std::vector<ReportData> list = {});
  void Add(ReportData row);
  void Hide() const { node().SetActive(false); }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void ShowData();
  void InitData();
  void UpdateView(float y);
  ReportCell& GetCell(size_t index);

  float SpaceHeight = 25;  // the gap below every row
  Handle<ScrollView> scroll_view;
  Handle<ReportCell> refer_cell;
  std::vector<float> ypos_list;  // the top of each row, downwards from the content's
  std::vector<Handle<ReportCell>> cell_list;
  std::vector<ReportData> data_list;
  bool isAwek = false;  // it has been created
};

}  // namespace quillon
