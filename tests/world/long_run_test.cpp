// Whole worlds on the shipped tables, left to themselves for ages.
#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "driver/late_world.h"
#include "driver/temp_data_folder.h"
#include "engine/core/chance.h"
#include "support/damage.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

using C_Enume::CourseType;
using C_Enume::NpcStep;
using C_Enume::objType;
using testing::IsSupersetOf;

class LongRun : public testing::Test {
 protected:
  LongRun() { ConfManager::Instance().Load(); }

  void Begin(uint64_t seed, int living) {
    // Seeding comes first, so that the draws made while the world is built and filled already
    // belong to the seed. TheSeedDecidesTheSave rests on this order.
    RulesChance().Seed(seed);
    world = std::make_unique<D_Main>();
    FillLateWorld(*world, living);
  }

  // A year, with a player who lets every newborn in and now and then sets out a food and violet qi.
  void PassYear() {
    world->TimeUpdate();
    Answer();
  }

  void Answer() {
    // The list is emptied before the first being is admitted, so the loop walks its own copy
    // whatever AddNpc does to newborns. cTime has to be set before the record is moved away.
    for (Newborn& newborn : std::exchange(world->newborns, {})) {
      newborn.npc.cTime = world->nTime;
      world->AddNpc(std::move(newborn.npc));
    }
    if (world->nTime % 1000 != 0) return;
    // Takes the foods in turn: with two foods, year 3000 gives 3 % 2 = 1, the second one. The
    // world must hold at least one food, as the remainder of a division by zero is undefined.
    world->AddMapFood(world->food.Nth(world->nTime / 1000 % world->food.size()));
    world->Set_Map_HM();
  }

  std::string SaveText() const { return WriteJson(world->Pack()); }

  void Load(const JsonValue& save) {
    // A fresh world takes the save, so nothing of the one played before can leak into the result.
    world = std::make_unique<D_Main>();
    world->Init(save.as_object());
  }

  // Checks holdings from both sides: what a being lists must name that being as its holder, and
  // what names a holder must be listed by one. An ASSERT returns from this helper alone, so a
  // caller that should stop as well wraps it in ASSERT_NO_FATAL_FAILURE.
  void AssertSoundHoldings() {
    std::set<int> lands;
    std::set<int> treasures;
    for (const D_Npc& npc : world->npcList) {
      ASSERT_TRUE(npc.IsAlive() || (npc.caveID == 0 && npc.goods.empty())) << "the dead " << npc.id << " holds things";
      if (npc.caveID != 0) {
        ASSERT_TRUE(lands.insert(npc.caveID).second) << "land " << npc.caveID << " has two holders";
        ASSERT_EQ(world->GetCave_Npc(npc.caveID), &npc);
      }
      for (const int id : npc.goods) {
        ASSERT_TRUE(treasures.insert(id).second) << "treasure " << id << " is listed twice";
        ASSERT_EQ(world->goods.at(id).npcID, npc.id);
      }
    }
    // Catches the case that the loop above cannot see: a treasure that names a holder who does not
    // list it.
    for (const D_Goods& goods : world->goods) ASSERT_EQ(goods.npcID > 0, treasures.contains(goods.id)) << goods.id;
  }

  // Everything without a holder can be found, and nothing else.
  void AssertSoundMarkers() {
    // Marker changes wait until the layers are flushed. Without this the check would compare the
    // records with an older map.
    world->map.FlushLayers();
    const auto marked = [](const MapLayer& layer, int id) {
      return std::ranges::any_of(layer.Markers(), [=](const MapMarker& at) { return at.id == id && !at.taken; });
    };
    for (const D_Goods& goods : world->goods) ASSERT_EQ(marked(world->map.datas_Goods, goods.id), goods.npcID <= 0);
    for (const D_Cave& cave : world->dCave)
      ASSERT_EQ(marked(world->map.datas_cave, cave.id), !world->GetCave_Npc(cave));
  }

  // Declared before the world and thus destroyed after it. It also exists before the constructor
  // body loads the tables.
  TempDataFolder folder;
  std::unique_ptr<D_Main> world;
};

TEST_F(LongRun, TwentyThousandYearsShowEveryBehaviourAndKeepHoldingsSound) {
  Begin(1, 60);
  std::set<int> steps;
  std::set<int> targets;
  std::set<int> lines;
  // Looks at the newest line alone and takes it if its year, kept as text in data[2], is the
  // current one. Earlier lines of the same year are missed, which is harmless here, since a type
  // has to turn up just once in 20,000 years.
  const auto noteLinesOfThisYear = [&](const auto& mail) {
    if (!mail.empty() && mail.back().data[2] == std::to_string(world->nTime)) lines.insert(mail.back().Type());
  };
  for (int year = 0; year < 20'000; ++year) {
    PassYear();
    world->RecountIndexes();
    noteLinesOfThisYear(world->mail);
    for (const D_Npc& npc : world->npcList) {
      // A being that died this year is still looked at, or the lines about its death would go
      // unnoticed.
      if (!npc.IsAlive() && npc.dTime != world->nTime) continue;
      steps.insert(npc.aiData.step);
      targets.insert(npc.aiData.targetType);
      noteLinesOfThisYear(npc.mail);
    }
    if (year % 20 != 0) continue;
    ASSERT_NO_FATAL_FAILURE(AssertSoundHoldings()) << "in year " << world->nTime;
    ASSERT_NO_FATAL_FAILURE(AssertSoundMarkers()) << "in year " << world->nTime;
  }

  EXPECT_THAT(steps, IsSupersetOf({NpcStep::空闲, NpcStep::游历, NpcStep::抢夺, NpcStep::证道, NpcStep::指点生灵,
                                   NpcStep::创建势力, NpcStep::加入势力, NpcStep::修建福地, NpcStep::制造法宝,
                                   NpcStep::修炼, NpcStep::前往宝物地点}));
  EXPECT_THAT(targets, IsSupersetOf({objType::福地洞天, objType::装备, objType::鸿蒙紫气, objType::灵物}));
  EXPECT_THAT(lines, IsSupersetOf({CourseType::境界突破, CourseType::领悟神通, CourseType::加入势力,
                                   CourseType::NPC事件, CourseType::抢夺灵宝, CourseType::制作法宝, CourseType::老死,
                                   CourseType::被生灵杀, CourseType::发现福地, CourseType::创建福地}));

  const std::string saved = SaveText();
  Load(*ParseJson(saved));
  // Compared inside EXPECT_TRUE, so that a failure does not print two whole saves.
  EXPECT_TRUE(SaveText() == saved);
}

// A year weighs most powers as it goes, and its figure adds up those; it must be what the powers are at its end.
TEST_F(LongRun, TheFigureOfPowerThatAYearShowsIsTheWorldsPowerAtItsEnd) {
  class Figure : public WorldView {
   public:
    void Update_zl() override { shown = World().GetAtt(); }
    // Empty means that the year showed no figure, which a plain 0 could not be told from.
    std::optional<int64_t> shown;
  };
  // Crowded, so that beings rob and teach one another every year.
  Begin(5, 3'000);
  Figure figure;
  SetView(&figure);
  int shownYears = 0;
  for (int year = 0; year < 300; ++year) {
    // A calamity raises every being's 敬畏 once their turns are over.
    if (year == 100) world->robTime = world->nTime + 100;
    figure.shown.reset();
    // TimeUpdate is called here and not PassYear, because the newborns that Answer lets in would
    // change the power before the comparison.
    world->TimeUpdate();
    if (figure.shown) {
      ++shownYears;
      ASSERT_EQ(*figure.shown, world->GetAtt()) << "in year " << world->nTime;
    }
    Answer();
  }
  // The view is a local object, so it must be detached before it goes out of scope.
  SetView(nullptr);
  // Keeps the test from passing on years that showed nothing and so compared nothing.
  EXPECT_GT(shownYears, 250);
}

TEST_F(LongRun, TheSeedDecidesTheSave) {
  const auto play = [&](uint64_t seed) {
    Begin(seed, 40);
    for (int year = 0; year < 2'000; ++year) PassYear();
    return SaveText();
  };
  const std::string first = play(7);
  EXPECT_TRUE(play(7) == first);
  // Without a second seed, a game that ignored its seed would pass as well.
  EXPECT_FALSE(play(8) == first);
}

TEST_F(LongRun, WhatTheGameWroteLoadsWithNothingMended) {
  for (const uint64_t seed : {1, 2}) {
    Begin(seed, 60);
    for (int year = 1; year <= 3'000; ++year) {
      PassYear();
      if (year % 500 != 0) continue;
      const int mends = DataTool::Mends();
      const std::string save = SaveText();
      // Play goes on in the loaded world, so the save of year 1000 already rests on the load of
      // year 500, and so on through six loads for each seed.
      Load(*ParseJson(save));
      ASSERT_EQ(DataTool::Mends(), mends) << "seed " << seed << ", year " << year;
      ASSERT_EQ(SaveText(), save);
    }
  }
}

// Whatever a load mends, the world that it gives saves to a file that the next start loads as it is.
TEST_F(LongRun, AMendedSaveSavesToOneThatNeedsNoMoreMending) {
  Begin(4, 40);
  for (int year = 0; year < 300; ++year) PassYear();
  const JsonValue sound = world->Pack();
  // One generator with a fixed seed serves all rounds: the damage differs from round to round but
  // is the same in every run.
  Chance chance(11);
  for (const char* poison : kPoisons) {
    for (const int oneIn : {3, 30, 300}) {
      SCOPED_TRACE(fmt::format("{} for one in {}", poison, oneIn));
      JsonValue save = sound;
      Damage(save, *ParseJson(poison), chance, oneIn);
      Load(save);
      const std::string mended = SaveText();
      // Counted after the first load, which may mend as much as it likes. The second load must add
      // nothing.
      const int mends = DataTool::Mends();
      Load(*ParseJson(mended));
      ASSERT_EQ(DataTool::Mends(), mends);
      ASSERT_EQ(SaveText(), mended);
    }
  }
}

TEST_F(LongRun, ADamagedSaveLoadsToAWorldThatPlaysOn) {
  Begin(3, 40);
  for (int year = 0; year < 300; ++year) PassYear();
  const JsonValue sound = world->Pack();
  Chance chance(5);
  for (const char* poison : kPoisons) {
    SCOPED_TRACE(poison);
    JsonValue save = sound;
    Damage(save, *ParseJson(poison), chance);
    Load(save);
    for (int year = 0; year < 300; ++year) world->TimeUpdate();
    AssertSoundHoldings();
    world->GetAtt();
    for (const D_Npc& npc : world->npcList) {
      npc.GetMail();
      // A comparison with NaN is false, so a position that is not a number fails here too.
      EXPECT_LT(Distance(npc.aiData.Position(), Vec3(0)), 1000) << "being " << npc.id << " is off the map";
    }
  }
}

}  // namespace
}  // namespace quillon
