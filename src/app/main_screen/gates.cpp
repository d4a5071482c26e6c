/*
 * Decides which power buttons are visible and which carry a mark, reading the world record afresh
 * on each call and keeping no state here. Roads open one group of buttons, one method to a road,
 * while the master grade opens another group together in Init_Btn_MasterLevel. Init_Show_Btn runs
 * them all when play starts; later each can be called alone when its own condition changes.
 */
#include <algorithm>

#include "app/main_screen/main_panel.h"
#include "engine/core/markup.h"
#include "ui/kit/children.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

using Road = C_Enume::road_item;
using Function = C_Enume::Func_Item;

// A project's button turns while it runs, and asks for attention while it does not.
void ShowRunning(const Node& button, bool running) {
  SetActive(button, "animal_Image", running);
  SetActive(button, "hd", !running);
}

}  // namespace

void MainPanel::Init_Show_Btn() {
  Init_Btn_Force();
  Init_Btn_Fate();
  Init_Btn_Race();
  Init_Btn_LW();
  Init_Btn_Cave();
  Init_Btn_Equip();
  Init_Btn_Rule();
  Show_Btn_LH();
  Init_Btn_MasterLevel();
  Init_Btn_TX();
  Update_zl();
  Update_MasterLevel();
  Update_WorldLevel();
  SetText(*topPanel, "nameT", Plain(World().name));
}

void MainPanel::Init_Btn_Force() { btn_force->SetActive(World().HasRoad(Road::王霸之道)); }
void MainPanel::Init_Btn_Fate() { btn_fate->SetActive(World().HasRoad(Road::气运之道)); }
void MainPanel::Init_Btn_Race() { btn_race->SetActive(World().HasRoad(Road::造化之道)); }
void MainPanel::Init_Btn_LW() { btn_lw->SetActive(World().HasRoad(Road::造物之道)); }
void MainPanel::Init_Btn_Cave() { btn_cave->SetActive(World().HasRoad(Road::风水之道)); }
void MainPanel::Init_Btn_Equip() { btn_equip->SetActive(World().HasRoad(Road::炼器之道)); }
void MainPanel::Init_Btn_Rule() { btn_rule->SetActive(World().HasRoad(Road::规则之道)); }
void MainPanel::Show_Btn_LH() { Btn_lh->SetActive(World().HasRoad(Road::轮回之道)); }

void MainPanel::Init_Btn_TX() {
  btn_ts->SetActive(World().HasRoad(Road::空间之道));
  // The mark shows while tx.t is zero, even if the button itself is hidden.
  SetActive(*btn_ts, "hd", World().tx.t == 0);
}

void MainPanel::Init_Btn_MasterLevel() {
  D_Main& world = World();
  const int grade = world.Get_Master_Level();
  Update_MasterLevel();

  std::vector<int> open;
  for (const C_Master_grade& row : Tables().masterGrade) {
    // Functions add up over the grades: at grade 3 the rows of grades 1, 2 and 3 all count, not
    // just the last.
    if (row.grade > grade) continue;
    open.push_back(row.func_open);
    const auto* function = Tables().funcItem.Find(row.func_open);
    // A row whose function is not in the table has nothing to announce, and a function listed in
    // funTip has been announced before. Its number is already in the open list by then, so its
    // button still appears.
    if (!function || std::ranges::count(world.funTip, row.func_open)) continue;
    ShowTips(function->tips);
    // Recorded in the world, so that the next call does not show the same tip again.
    world.SetFunTips(row.func_open);
  }

  const std::pair<int, Node&> gates[] = {
      {Function::天演, *btn_ty1}, {Function::天眼, *btn_gz}, {Function::天赐, *btn_tc}, {Function::天罚, *btn_tf},
      {Function::天诛, *btn_tz},  {Function::天劫, *btn_tj}, {Function::天命, *btn_tm}, {Function::天育, *btn_ty}};
  // Sets every gate both ways, so a button whose function is not open is hidden as well.
  for (const auto& [function, button] : gates) button.SetActive(std::ranges::count(open, function) > 0);
  Show_TY1_Animal();
  Show_TJ_Animal();
  Show_TY_Animal();
}

// Runs while the year is before robTime; once the two are equal it counts as stopped.
void MainPanel::Show_TJ_Animal() { ShowRunning(*btn_tj, World().nTime < World().robTime); }

void MainPanel::Show_TY_Animal() { ShowRunning(*btn_ty, World().bKind > 0 && World().bP > 0); }

void MainPanel::Show_TY1_Animal() { SetActive(*btn_ty1, "hd", World().isEvolv()); }

void MainPanel::ShowBtnZF() {
  const float conquered = World().GetZF_JD(World().galaxy);
  // Exactly 1 and -1 hide the button; any other value, such as 0.5, shows it.
  SetActive(*btnsPanel, "yzPanel/Corner/Btn_zf", conquered != 1 && conquered != -1);
}

void MainPanel::ShowAdBtn() { adBtn->SetActive(true); }

}  // namespace quillon
