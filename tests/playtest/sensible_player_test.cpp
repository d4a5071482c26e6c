/*
 * Lets SensiblePlayer play whole worlds and checks that a seed repeats its report, that a ruined
 * world recovers and that the journal counts correctly. World() is the world that Start or Arrive
 * has set up, so one of them comes first. The pace check needs no world and works on a journal
 * filled in by hand.
 */
#include "playtest/sensible_player.h"

#include "driver/late_world.h"
#include "playtest/pace.h"
#include "support/game_test.h"
#include "world/being/draws.h"

namespace quillon {
namespace {

// Each call has its own player, with the seed set before Arrive so that the whole run depends on
// it. The report is compared as JSON text, which covers everything in it.
std::string ReportAfter(int years, uint64_t seed) {
  SensiblePlayer player;
  player.settings.seed = seed;
  player.Arrive();
  player.Play(years);
  return WriteJson(player.journal.Report());
}

TEST(Playtest, TheSameSeedGivesTheSameReport) {
  const std::string report = ReportAfter(2'100, 7);
  EXPECT_EQ(ReportAfter(2'100, 7), report);
  EXPECT_NE(ReportAfter(2'100, 8), report);
}

TEST(Playtest, APennilessWorldWhoseBeingsHaveAllDiedRecovers) {
  for (const bool late : {false, true}) {
    SCOPED_TRACE(late ? "late" : "young");
    SensiblePlayer player;
    player.Start([late](D_Main& world) {
      if (late) FillLateWorld(world, 40);
      for (D_Npc& npc : world.npcList) npc.SetDeath();
      world.attribute.clear();
    });
    ASSERT_EQ(World().GetAtt(), 0);
    player.Play(1'500);
    EXPECT_GE(std::ranges::count_if(World().npcList, &D_Npc::IsAlive), 5);
    EXPECT_GT(World().GetAtt(), 1'000);
    EXPECT_GT(World().GetY_Prop3().max, 0);
    // Both worlds must recover, but just the late one may have used a rebirth on the way.
    EXPECT_EQ(player.journal.uses.contains("rebirth"), late);
  }
}

TEST(Playtest, TheJournalCountsTheLifeOfTheWorldAndWhatTheTickerTellsByKind) {
  using C_Enume::CourseType;
  SensiblePlayer player;
  player.Start();
  ConfManager& tables = ConfManager::Instance();
  // One event is expected in the count, the one added by hand below, so the tables' own events
  // must not add mail during the wait.
  for (const int event : tables.eventItem.Keys()) tables.eventItem.Edit(event).Mail = 0;
  // The references stay in use after a third being is added, so adding must not move those already
  // there. Of the three, just the one given race 1 counts as a birth.
  D_Npc& robber = World().AddNpc(DrawCreatedBeing());
  D_Npc& elder = World().AddNpc(DrawCreatedBeing());
  D_Npc born = DrawCreatedBeing();
  born.race = 1;
  World().AddNpc(std::move(born));
  elder.SetDeath();
  elder.AddMail(CourseType::老死, elder.name);
  World().fights += 2;
  // Two different kinds of robbery, which the journal adds up under one name.
  World().AddMail(CourseType::抢夺灵宝, robber, elder.name, {"青萍剑"});
  World().AddMail(CourseType::抢夺福地, robber, elder.name, {"紫霞洞"});
  World().AddMail(CourseType::创建势力, robber, "太一门");
  World().AddMail(CourseType::NPC事件, robber, std::to_string(tables.eventItem.Keys().front()));
  player.journal.Observe();
  player.Wait(40);

  const Journal::Life& life = player.journal.spans.at(0);
  EXPECT_EQ(life.births, 1);
  EXPECT_EQ(life.deathsOfAge, 1);
  EXPECT_EQ(life.fights, 2);
  EXPECT_EQ(life.robberies, 2);
  EXPECT_THAT(life.told,
              ElementsAre(testing::Pair("event", 1), testing::Pair("force", 1), testing::Pair("robbery", 2)));
  // Observing again must not count the same death twice.
  player.journal.Observe();
  EXPECT_EQ(player.journal.firstLife.deathsOfAge, 1);
}

TEST(Pace, MissesWhatIsEarlyLateOrOverdueAndLongLulls) {
  Journal journal;
  journal.year = 2'200;
  journal.milestones = {{"first_being", 3}, {"first_road", 121}, {"all_powers", 900}};
  // From 500 to 1101 is a lull of 601 years and is reported; the 599 up to 1700 and the 500 up to
  // the present year are not.
  journal.firsts = {{"race", 500}, {"force", 1'101}, {"food", 1'700}};
  EXPECT_THAT(MissesOfThePace(journal),
              ElementsAre(HasSubstr("first_road came in 121"), HasSubstr("first_race did not"),
                          HasSubstr("all_powers came in 900"), HasSubstr("601 years")));
}

}  // namespace
}  // namespace quillon
