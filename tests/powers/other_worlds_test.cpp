/*
 * Plays travel between galaxies, conquest, exploration and the leaderboard on a late world. The
 * fixture starts from the first galaxy with nothing conquered and no stored encounter, and tests
 * then bend table rows so that chance or odds can't change the outcome. Fights opened from a panel
 * go through one helper that plays them and returns the result text. Other players come either
 * from records submitted through the game's own signed address or from replies that a test writes
 * by hand into a fake connection, which lets it choose when a reply arrives.
 */
#include <span>

#include "driver/late_world.h"
#include "foundation/storage/secret_tool.h"
#include "services/network/call_server.h"
#include "services/network/network_tool.h"
#include "services/sdk_doubles.h"
#include "support/fake_http.h"
#include "support/game_test.h"
#include "ui/fight/fight_control.h"
#include "world/time/time_manage.h"

namespace quillon {
namespace {

using Result = C_Enume::AttResult;
constexpr int kEnergy = C_Enume::prop_item::灵元;
constexpr float kSearchSeconds = 2.3f;

class OtherWorldsTest : public GameTest {
 protected:
  void SetUp() override {
    Start([](D_Main& world) {
      FillLateWorld(world, 20);
      world.galaxy = 1;
      world.conquer.clear();
      world.tx.CleanData(0);
    });
    // The banner may or may not be up after the start, and has to be gone before a test taps what
    // lies below it.
    if (IsShown("FunTipsPanel/Banner")) Tap("FunTipsPanel/Banner");
    // No income comes between a payment and its check.
    TimeManage::nInstace->updateTime = 1e6f;
  }

  static const std::vector<C_galaxy_world>& WorldsOf(int galaxy) { return Tables().galaxyWorld1[galaxy]; }
  // Depends on the level at the moment of the call, so a test that expects a gain works it out
  // before the fight.
  static int Stake() { return Tables().wordLevel[world().Get_Word_Level()].fight_loss; }
  static bool ClockStands() { return TimeManage::nInstace->suspend; }

  // Plays a fight that has just opened, and gives the body of its result.
  std::string Fight() {
    // Must be called right after the fight opens, while the button is still absent; the wait below
    // then covers its arrival.
    EXPECT_FALSE(IsShown("btn_yes"));
    WaitUntil([] { return IsShown("btn_yes"); });
    Tap("btn_yes");
    EXPECT_TRUE(ClockStands());
    EXPECT_FALSE(CanTap(At("Btn_sj")));
    WaitUntil([] { return IsShown("OnePanel"); });
    // Copied before the panel is closed, since the text can't be read from a hidden result.
    std::string body = TextOf("OnePanel/Body");
    Tap("OnePanel/CloseBtn");
    EXPECT_FALSE(IsShown("attMap"));
    return body;
  }

  static void FindOnlyOtherPlayers() {
    for (const int kind : Tables().seekKind.Keys()) {
      C_seek_kind& row = ConfManager::Instance().seekKind.Edit(kind);
      // Both weights are set, so a plain search and an advert search behave alike. The other kinds
      // keep a weight of 1, which makes them extremely unlikely, not impossible.
      row.weight_ord = row.weight_ads = kind == C_Enume::seekType::世界 ? 1'000'000'000 : 1;
    }
  }

  void Submit(std::string_view name, int64_t power) {
    const std::string query =
        fmt::format("plat_id=1&user_key={0}&name={1}&time=7&level={2}&power={0}&figure=3&force=2&race=1", power,
                    NetworkTool::UrlEncode(name), world().Get_Word_Level());
    NetworkTool::AsyncGet(*TimeManage::nInstace, SignedUrl(CallServer::Instance().SaveUrl(), query));
    Wait(0.1f);
  }

  void Answer(FakeHttp::Call& call, std::string body) {
    // The wait after the reply gives the game frames in which to take it in.
    call.reply = HttpReply{.status = HttpReply::kOk, .body = std::move(body)};
    Wait(0.1f);
  }
};

TEST_F(OtherWorldsTest, TravelNeedsTheRoadTheWholePrerequisiteAndThePrice) {
  // Takes the roads away and keeps them, so that the refusal can be seen first and the same roads
  // put back.
  const std::vector<int> roads = std::exchange(world().LockingRoad, {});
  Tap("GalaxyT");
  EXPECT_THAT(Toasts(), ElementsAre("未解锁： 空间之道"));
  world().LockingRoad = roads;

  ConfManager::Instance().galaxyItem.Edit(2).enter_cost = {{kEnergy, 500}};
  // One short of the price of 500, to show at the end of the loop that the price is checked too.
  Stock(kEnergy, 499);
  Tap("GalaxyT");
  EXPECT_EQ(TextOf("GalaxyPanel/item[1]/Btn/Text"), "未开启");
  for (const C_galaxy_world& target : WorldsOf(1)) {
    // The tap comes before the conquest, so the last tap happens with one world still missing and
    // must be refused like the first.
    Tap("GalaxyPanel/item[1]/Btn");
    world().SetConquer(target.id);
  }
  // Each alone would accept an empty list, hence the extra demand for at least one toast.
  EXPECT_THAT(Toasts(), testing::AllOf(Not(IsEmpty()), testing::Each("请先征服:" + Tables().galaxyItem[1].name)));
  Tap("GalaxyPanel/item[1]/Btn");
  EXPECT_THAT(Toasts(), ElementsAre("消耗: 灵元500 不足"));

  // Exactly the price is enough and leaves 0.
  Stock(kEnergy, 500);
  Tap("GalaxyPanel/item[1]/Btn");
  EXPECT_EQ(world().GetAttribute(kEnergy), 0);
  // Payment is immediate but arrival is not: the galaxy changes during the journey, and the
  // controls are blocked until then.
  EXPECT_EQ(world().galaxy, 1);
  EXPECT_FALSE(CanTap(At("Btn_sj")));
  Wait(1.7f);
  EXPECT_EQ(world().galaxy, 2);
  EXPECT_EQ(TextOf("GalaxyT"), Tables().galaxyItem[2].name);
  EXPECT_FLOAT_EQ(At("earth").scale.x, 0.05f);
  Tap("GalaxyT");
  EXPECT_EQ(TextOf("GalaxyPanel/item[0]/jdT"), "征服进度:100%");

  SaveAndRelaunch();
  EXPECT_EQ(world().galaxy, 2);
}

TEST_F(OtherWorldsTest, TheLastConquestOfAGalaxyLeadsToTheNext) {
  auto& worlds = ConfManager::Instance().galaxyWorld1;
  // The last world is made exactly as strong as the player, so equal strength has to be enough to
  // win. The next galaxy opens with a world far out of reach, which is why its panel offers no
  // attack button.
  worlds.Edit(1).back().power = world().GetAtt();
  worlds.Edit(2).front().power = INT64_MAX;
  // Conquers everything except the last world. With five worlds the counter below would read 4/5.
  for (const C_galaxy_world& target : std::span(WorldsOf(1)).first(WorldsOf(1).size() - 1)) {
    world().SetConquer(target.id);
  }
  const int expected = world().wordExp + Stake();
  const std::string won = fmt::format("获得界元:{}", Stake());

  Tap("Btn_zf");
  EXPECT_EQ(TextOf("scheduleT"), fmt::format("{}/{}", WorldsOf(1).size() - 1, WorldsOf(1).size()));
  Tap("ConquerPanel/Btn");
  EXPECT_EQ(Fight(), won);
  EXPECT_EQ(world().wordExp, expected);
  EXPECT_EQ(world().galaxy, 2);
  EXPECT_EQ(TextOf("FunTipsPanel"), "该星域已征服完毕！前往其他星域！");
  EXPECT_EQ(TextOf("ConquerPanel/nameT"), WorldsOf(2).front().name);
  EXPECT_FALSE(IsShown("ConquerPanel/Btn"));
  Tap("ConquerPanel/Btn_Close");
  EXPECT_FALSE(ClockStands());
  EXPECT_TRUE(IsShown("Arkas"));

  SaveAndRelaunch();
  EXPECT_EQ(world().GetZF_JD(1), 1);
  EXPECT_EQ(world().wordExp, expected);
}

TEST_F(OtherWorldsTest, FleeingNeedsTheRoadOfSpace) {
  std::vector<int> results;
  // Collects the results by reference. The final check wants exactly one, so the refused attempt
  // to flee must not report anything.
  const auto back = [&](int result) { results.push_back(result); };
  const std::vector<int> roads = std::exchange(world().LockingRoad, {});
  FightControl::nInstace->ShowMeet(std::nullopt, 5, FightControl::FightType::探索, back, true);
  Wait(2);
  Tap("FightPanel/btn_close");
  EXPECT_THAT(Toasts(), ElementsAre("未解锁:空间之道"));
  world().LockingRoad = roads;
  Tap("FightPanel/btn_close");
  Wait(1.1f);
  EXPECT_THAT(results, ElementsAre(Result::逃离));
  EXPECT_TRUE(CanTap(At("Btn_sj")));
  EXPECT_FALSE(ClockStands());
}

TEST_F(OtherWorldsTest, AWonExplorationPaysWhatItShowedAndCoolsDown) {
  const std::vector<int>& rule = Tables().funcItem[C_Enume::Func_Item::空间探索].args;
  FindOnlyOtherPlayers();
  ConfManager::Instance().seekPower.Edit(world().Get_Word_Level()).limit = {1, 9};
  ConfManager::Instance().seekKind.Edit(C_Enume::seekType::世界).award_prop = {kEnergy};
  // The power of 5 lies between the limits of 1 and 9 set above. With energy as the sole award and
  // a stock of 0, the stock after the win is the award itself.
  Submit("<b>邻界", 5);
  Stock(kEnergy, 0);

  Tap("btn_ts");
  Wait(1.9f);
  EXPECT_FALSE(IsShown("bodyPanel"));
  // Together the two waits make 2.3 seconds, the full search time; at 1.9 the opponent must still
  // be hidden.
  Wait(0.4f);
  // Leaves out the opening bracket, so the check does not depend on how that one character is
  // displayed.
  EXPECT_THAT(TextOf("bodyPanel/nameT"), HasSubstr("b>邻界"));
  EXPECT_EQ(TextOf("bodyPanel/tipsT"), "赢的概率:100%");
  const std::string shown = TextOf("xhPanel");
  Tap("bodyPanel/Btn");
  EXPECT_THAT(Fight(), HasSubstr("获得界元"));
  EXPECT_EQ(fmt::format("+{}", world().GetAttribute(kEnergy)), shown);

  Tap("btn_ts");
  EXPECT_EQ(TextOf("timePanel/AnimalText"), fmt::format("{}年", rule[0]));
  SdkDoubles sdks;
  Tap("timePanel/Btn_AD");
  EXPECT_THAT(sdks.Take(), ElementsAre("event 1005"));
  // Whole-number division: a cooling time of 30 with a divisor of 2 would leave 15 years.
  EXPECT_EQ(world().tx.t, rule[0] / rule[1]);
  EXPECT_FALSE(IsShown("timePanel/Btn_AD"));

  SaveAndRelaunch();
  Tap("btn_ts");
  EXPECT_TRUE(IsShown("timePanel"));
  // The use of the advert is stored with the encounter, so a relaunch does not offer it again for
  // the same cooling time.
  EXPECT_FALSE(IsShown("timePanel/Btn_AD"));
}

TEST_F(OtherWorldsTest, ALostExplorationPaysNothingAndTakesNoMoreThanThereIs) {
  for (C_World_fight& row : ConfManager::Instance().worldFight) row.win_chance = 1000;
  world().wordExp = 1;
  Stock(kEnergy, 0);
  // The first pass has 1 to lose and names it; the second has 0, so the text changes and the
  // amount stays at 0 instead of going negative.
  for (const char* body : {"失去界元:1", "战斗失败"}) {
    // Clears the cooling time left by the pass before, which would otherwise open the waiting
    // panel instead of a search.
    world().tx.CleanData(0);
    // An encounter already stored is the one offered. Its award of 9 must not reach the stock
    // after a defeat.
    world().tx.SetData(C_Enume::seekType::空间, "强敌", INT64_MAX, {{kEnergy, 9}});
    Tap("btn_ts");
    Wait(kSearchSeconds);
    Tap("bodyPanel/Btn");
    EXPECT_EQ(Fight(), body);
    EXPECT_EQ(world().wordExp, 0);
    EXPECT_EQ(world().GetAttribute(kEnergy), 0);
    EXPECT_GT(world().tx.t, 0);
  }
}

TEST_F(OtherWorldsTest, AnUnusableOpponentGivesWayToALocalOne) {
  FindOnlyOtherPlayers();
  FakeHttp http;
  // In turn: no text, no object, an empty list, an entry that is no object, a missing name, a
  // negative power and a power that is no number.
  for (const char* reply : {"", "[]", R"({"datas":[]})", R"({"datas":[7]})", R"({"datas":[{"power":"5"}]})",
                            R"({"datas":[{"name":"甲","power":"-5"}]})", R"({"datas":[{"name":"甲","power":"x"}]})"}) {
    SCOPED_TRACE(reply);
    world().tx.CleanData(0);
    Tap("btn_ts");
    Wait(kSearchSeconds);
    // The search time is over but the reply is not here, so the panel keeps waiting for it.
    EXPECT_FALSE(IsShown("bodyPanel"));
    Answer(http.Last(), reply);
    EXPECT_TRUE(IsShown("bodyPanel"));
    EXPECT_GT(world().tx.k, C_Enume::seekType::世界);
    Tap("ExplorePanel/Btn_Close");
  }
}

TEST_F(OtherWorldsTest, ARedrawKeepsTheStoredEncounterAndALateReplyIsDropped) {
  FindOnlyOtherPlayers();
  FakeHttp http;
  world().tx.SetData(C_Enume::seekType::空间, "旧敌", 5, {});
  Tap("btn_ts");
  Wait(kSearchSeconds);
  SdkDoubles sdks;
  Tap("bodyPanel/Btn_AD");
  EXPECT_THAT(sdks.Take(), ElementsAre("event 1006"));
  Answer(http.Last(), R"({"datas":[{"name":"新敌","power":"6"}]})");
  EXPECT_EQ(TextOf("bodyPanel/nameT"), "探寻到:新敌");
  // The redrawn opponent is only on the screen; the stored encounter stays the old one.
  EXPECT_EQ(world().tx.n, "旧敌");

  Tap("bodyPanel/Btn_AD");
  Tap("fqBtn");
  // The encounter was given up while this request was open. Its answer must neither bring an
  // opponent back nor end the cooling time.
  Answer(http.Last(), R"({"datas":[{"name":"迟到","power":"6"}]})");
  EXPECT_EQ(world().tx.k, 0);
  EXPECT_GT(world().tx.t, 0);
}

TEST_F(OtherWorldsTest, TheLeaderboardShowsTheServersRanks) {
  // The lowest number gets the highest power, so 界1 ranks first. Its power, about 9.2233e18, is
  // 922.33 times 亿亿 (1e16).
  for (int power = 1; power <= 4; ++power) Submit(fmt::format("界{}", power), INT64_MAX - power);
  Tap("btn_ph");
  Wait(0.1f);
  EXPECT_THAT(Texts("PHPanel/item[0]"),
              ElementsAre("1", "界1", "7年", "攻击力:922.33亿亿", "生灵数:3", "势力数:2", "种族数:1"));
  EXPECT_TRUE(IsShown("PHPanel/item[2]/LevelImg"));
  EXPECT_FALSE(IsShown("PHPanel/item[3]/LevelImg"));
}

TEST_F(OtherWorldsTest, TheLeaderboardShowsOnlyTheSoundRowsOfTheLastReply) {
  const std::string row = R"({"time":1,"name":"甲","power":"2","figure":3,"force":4,"race":5})";
  FakeHttp http;
  const auto reopen = [&]() -> FakeHttp::Call& {
    if (IsShown("PHPanel")) Tap("PHPanel/Btn_Close");
    Tap("btn_ph");
    return http.Last();
  };
  // Held while later requests are made, so that its answer can arrive out of order further down.
  FakeHttp::Call& overtaken = reopen();
  // Doubled braces are how fmt writes single ones; the text becomes an object with three equal
  // rows.
  Answer(reopen(), fmt::format(R"({{"ranks":[{0},{0},{0}]}})", row));
  EXPECT_EQ(FindAll("PHPanel/item").size(), 3);
  Answer(reopen(), fmt::format(R"({{"ranks":[null,{{"name":"缺"}},{0}]}})", row));
  // The oldest request is answered after a newer one, and its empty list must not clear the rows.
  Answer(overtaken, R"({"ranks":[]})");
  // A reply whose ranks are no list leaves the earlier rows standing.
  Answer(reopen(), R"({"ranks":7})");
  EXPECT_EQ(FindAll("PHPanel/item").size(), 1);
  // The one usable row stood third in its reply but is numbered 1, so the rows that were skipped
  // take no rank.
  EXPECT_EQ(TextOf("PHPanel/item/levelT"), "1");
}

}  // namespace
}  // namespace quillon
