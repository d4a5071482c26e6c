#include "playtest/sensible_player.h"

#include "driver/late_world.h"
#include "playtest/pace.h"
#include "support/game_test.h"

namespace quillon {
namespace {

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
    EXPECT_EQ(player.journal.uses.contains("rebirth"), late);
  }
}

TEST(Pace, MissesWhatIsEarlyLateOrOverdueAndLongLulls) {
  Journal journal;
  journal.year = 2'200;
  journal.milestones = {{"first_being", 3}, {"first_road", 121}, {"all_powers", 900}};
  journal.firsts = {{"race", 500}, {"force", 1'101}, {"food", 1'700}};
  EXPECT_THAT(MissesOfThePace(journal),
              ElementsAre(HasSubstr("first_road came in 121"), HasSubstr("first_race did not"),
                          HasSubstr("all_powers came in 900"), HasSubstr("601 years")));
}

}  // namespace
}  // namespace quillon
