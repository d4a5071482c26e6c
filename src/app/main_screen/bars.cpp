/*
 * Fills the top and bottom bars from the world record and opens the tables of grades and levels.
 * BindBars ties the buttons once, and the Show and Update methods then rewrite single texts
 * whenever the world reports a change. Both tables collect their rows as steps, from the current
 * one upwards, and hand them to ShowTable, which lays them out on the shared upPanel.
 */
#include "app/main_screen/main_panel.h"
#include "foundation/toolkit/number_text.h"
#include "powers/holdings/prop_panel.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/messages/tips_panel.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

using Resource = C_Enume::prop_item;

struct Stock {
  std::string_view child;
  int resource;
};

// The child is both the button that BindBars ties and the node whose "valueT" UpdateDown writes,
// so each name must exist under downPanel.
constexpr Stock kStocks[] = {{"ly", Resource::灵元},
                             {"lh", Resource::灵魂},
                             {"by", Resource::本源},
                             {"hd", Resource::混沌},
                             {"jl", Resource::劫力}};

// Older versions let a sum run past the integer range; a stock this far below zero is such a sum.
constexpr int kWrappedStock = -10'000;
// Marks a grade that opens no function; such a value must not be used to look up funcItem.
constexpr int kNoFunction = -1;

struct Step {
  std::string heading;
  std::string text;
};

// Only the closing bracket is added here, so the caller's heading must bring the opening one: "X
// (进度:P" becomes "--------- X (进度:P)".
Step CurrentStep(std::string_view heading, std::string text) {
  return {fmt::format("--------- {})", heading), std::move(text)};
}

Step LaterStep(std::string_view name, std::string text) {
  return {fmt::format("--------- {} ----------", name), std::move(text)};
}

// The body's first card is that of the current step, and its second the pattern of the later ones.
void ShowTable(UpPanel& panel, const std::string& title, int resource, const std::vector<Step>& steps) {
  SetText(panel.node(), "Title", title);
  Node& body = panel.node().Child("Scroll/Viewport/Content/Body");
  // Cards left from a longer table would otherwise stay visible below the new steps.
  TransformEx::HideChilds(body);
  for (int index = 0; const Step& step : steps) {
    // Only the current step shows what it grows by: the same mark on every later card would say nothing.
    const Node& card = TransformEx::GetChildEx(body, index, 1);
    // The increment comes after the comparison, so the first step compares 0 and shows the mark,
    // while the second compares 1 and hides it.
    SetActive(card, "Well", index++ == 0);
    SetSprite(card, "Well/Icon", ImageManager::GetResource(resource));
    SetText(card, "Heading", step.heading);
    SetText(card, "Text", step.text);
  }
  panel.Show();
}

}  // namespace

void MainPanel::BindBars() {
  BindButton(*topPanel, "Btn_level", [this] { ShowGradeTable(); });
  BindButton(*topPanel, "Btn_level1", [this] { ShowLevelTable(); });
  for (const Stock& stock : kStocks) {
    // Capturing the stock by reference is sound because kStocks has static storage and outlives
    // the button.
    BindButton(*downPanel, stock.child, [this, &stock] { propPanel->InitUI(stock.resource); });
  }
}

void MainPanel::ShowYear(int year) { SetText(*timeT, ".", fmt::format("{}年", year)); }

void MainPanel::UpdateDown() {
  for (const auto& [child, resource] : kStocks) {
    const int stock = World().GetAttribute(resource);
    // Only 劫力 is corrected, and only below the limit: -10001 is, -10000 is not.
    if (resource == Resource::劫力 && stock < kWrappedStock) World().CorrectionAttribute(resource);
    SetText(downPanel->Child(child), "valueT", std::to_string(stock));
  }
}

void MainPanel::InitDownPanel_HD() {
  // Without a table entry for 混沌 the mark stays as it was.
  if (!Tables().propRecv.contains(Resource::混沌)) return;
  SetActive(*downPanel, "hd/hd", World().GetRecv().at(Resource::混沌) <= 0);
}

void MainPanel::Update_zl() {
  const int64_t power = World().GetAtt();
  ShowZL(power);
  // The notice holds a copy of the power, so the button is bound again at each update to keep the
  // notice in step with the bar.
  BindButton(*topPanel, "Btn_att", [power] {
    ShowNotice("战力说明", fmt::format("受天道等级影响\n\n受世界修士影响\n\n\n当前战力:{}", power));
  });
}

void MainPanel::ShowZL(int64_t zl) { SetText(*topPanel, "Btn_att/Text", "战力:" + GameScript::Value_Int_AddUnit(zl)); }

void MainPanel::Update_MasterLevel() { SetText(*topPanel, "Btn_level/Text", World().MasterGrade().name); }

void MainPanel::Update_WorldLevel() {
  SetText(*topPanel, "Btn_level1/Text", Tables().wordLevel[World().Get_Word_Level()].name);
}

void MainPanel::ShowGradeTable() {
  const C_Master_grade& current = dMain->MasterGrade();
  std::vector<Step> steps;
  for (const C_Master_grade& row : Tables().masterGrade) {
    // Grades already passed are left out: at grade 3 of 5 the steps are 3, 4 and 5. ShowTable
    // treats the first step as the current one, so the rows must be in ascending order.
    if (row.grade < current.grade) continue;
    std::string text = fmt::format("天眼关注数:{}\n最大离线时间:{}小时", row.look_count, row.max_off);
    if (row.func_open != kNoFunction) text += "\n开放功能:" + Tables().funcItem[row.func_open].name;
    steps.push_back(row.grade == current.grade
                        ? CurrentStep(row.name + " (进度:" + dMain->Get_MasterLevel_Schedule(), text)
                        : LaterStep(row.name, text));
  }
  ShowTable(*upPanel, current.name, Resource::天道经验, steps);
}

void MainPanel::ShowLevelTable() {
  // The level serves directly as an index into wordLevel, and the row found there supplies the
  // title and the lower limit for the steps.
  const C_World_level& current = Tables().wordLevel[dMain->Get_Word_Level()];
  std::vector<Step> steps;
  for (const C_World_level& row : Tables().wordLevel) {
    if (row.level < current.level) continue;
    const std::string text = fmt::format("气运之子数量:{}\n本源影响:{}-{}/年\n战斗失败损失界元:{}", row.fate_count,
                                         row.energy_eff.at(0), row.energy_eff.at(1), row.fight_loss);
    steps.push_back(row.level == current.level
                        ? CurrentStep(row.name + " ----------(进度:" + dMain->Get_WoldLevel_Schedule(), text)
                        : LaterStep(row.name, text));
  }
  ShowTable(*upPanel, current.name, Resource::世界精髓, steps);
}

void MainPanel::UpdateGalaxy() {
  ShowBtnZF();
  SetText(*topPanel, "GalaxyT/Text", Tables().galaxyItem[World().galaxy].name);
  TransformEx::HideChilds(*galaxy);
  // The remainder lets galaxies outnumber the skies: with 5 children, galaxy 7 shows child 2. At
  // least one child is required, or the division is by zero.
  galaxy->ChildAt(World().galaxy % galaxy->ChildCount()).SetActive(true);
}

}  // namespace quillon
