// A fresh, seeded world over the small tables of fixture_tables.json, which no balancing of the game ever touches,
// with a view that records what the world reports.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "driver/temp_data_folder.h"
#include "engine/core/chance.h"
#include "support/logged_errors.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {

// Replaces the registry's tables with the fixture's. Needs a data folder.
void LoadFixtureTables();

class RecordingView : public WorldView {
 public:
  int Count(std::string_view call) const { return static_cast<int>(std::ranges::count(calls, call)); }

  void Toast(const std::string& text) override { toasts.push_back(text); }
  void ShowTips(const std::string& text) override { tips.push_back(text); }
  void ShowOnePanel(const std::string& title, const std::string& body, const std::function<void()>& answered) override {
    dialogs.push_back({title + ": " + body, answered});
  }
  void ShowMasterExp(int gain) override { gains.push_back(gain); }
  void ShowZL(int64_t power) override { shownPower = power; }
  void ShowYear(int) override { calls.emplace_back("ShowYear"); }
  void UpdateBtn(int) override { calls.emplace_back("UpdateBtn"); }
  void ShowAnima(int, Vec3) override { calls.emplace_back("ShowAnima"); }
  void Play_Animal(int) override { calls.emplace_back("Play_Animal"); }

#define QUILLON_RECORD(Call) \
  void Call() override { calls.emplace_back(#Call); }
  QUILLON_RECORD(Init_Btn_Mail)
  QUILLON_RECORD(GetMailItem)
  QUILLON_RECORD(UpdateDown)
  QUILLON_RECORD(InitDownPanel_HD)
  QUILLON_RECORD(Update_zl)
  QUILLON_RECORD(Update_WorldLevel)
  QUILLON_RECORD(Init_Btn_Race)
  QUILLON_RECORD(Init_Btn_LW)
  QUILLON_RECORD(Init_Btn_Cave)
  QUILLON_RECORD(Init_Btn_Equip)
  QUILLON_RECORD(Init_Btn_Fate)
  QUILLON_RECORD(Show_Btn_LH)
  QUILLON_RECORD(Init_Btn_Rule)
  QUILLON_RECORD(Init_Btn_Force)
  QUILLON_RECORD(Init_Btn_TX)
  QUILLON_RECORD(Init_Btn_MasterLevel)
  QUILLON_RECORD(ShowAdBtn)
  QUILLON_RECORD(Show_TJ_Animal)
  QUILLON_RECORD(Show_TY_Animal)
  QUILLON_RECORD(Show_TY1_Animal)
  QUILLON_RECORD(InitShow)
  QUILLON_RECORD(Race_Creat)
  QUILLON_RECORD(ShowOffline)
  QUILLON_RECORD(Btn_Save)
#undef QUILLON_RECORD

  struct Dialog {
    std::string text;
    std::function<void()> answer;
  };

  std::vector<std::string_view> calls;  // by name, all but those below
  std::vector<std::string> toasts;
  std::vector<std::string> tips;
  std::vector<Dialog> dialogs;
  std::vector<int> gains;
  int64_t shownPower = 0;
};

class WorldFixture : public testing::Test {
 protected:
  WorldFixture();

  D_Main& world() { return *world_; }
  // The tables of this test alone, to be changed before the rows are used: tables().figureLevel.Edit(1).cell = 2.
  static ConfTables& tables() { return ConfManager::Instance(); }
  // The next integer draws of the rules give these results.
  static void Script(std::deque<int64_t> draws) { RulesChance().Script(std::move(draws)); }

  // An idle being of element 1 on the first slot of the first continent, born this year, with a character that does
  // nothing and 根骨, 悟性 and 敬畏 of 200: it neither grows nor learns.
  D_Npc& AddBeing(int level = 1, std::string name = "甲");
  // Each suits every being, has no holder and lies on the first continent.
  D_Goods& AddTreasure(int level = 1, int slot = 0);
  D_Cave& AddLand(int level = 1, int slot = 0);
  // Raises 修炼加成 by 10.
  D_Food& AddFood();
  // Has the trait 修炼加成 at level 1, grows by 10 a year and first bears at 100.
  D_Race& AddRace();

  void PassYears(int years);
  std::string SaveText();
  // Replaces the world, and so every record, with the one that the text holds.
  void Load(std::string_view text);
  void Reload() { Load(SaveText()); }
  // Replaces the world with a new one.
  void Restart(uint64_t seed);

  RecordingView view;

 private:
  TempDataFolder folder_;
  std::unique_ptr<D_Main> world_;
};

}  // namespace quillon
