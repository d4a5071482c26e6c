// The clock, the network time and the steps that time drives.
#include "engine/scene/stage.h"
#include "support/fake_http.h"
#include "world/behaviours.h"
#include "world/time/stamp.h"
#include "world/time/time_manage.h"
#include "world_fixture.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// This is 2023-11-14 22:13:20 UTC. The device runs a full day behind, so a result shows which of
// the two clocks it came from.
constexpr WallTime kServerTime{1'700'000'000s};
constexpr WallTime kDeviceTime = kServerTime - 24h;

class Clock : public WorldFixture {
 protected:
  Clock() {
    // The tag in the text below can only become a behaviour once the registry knows it.
    RegisterWorldBehaviours(stage.registry);
    clockNode = &stage.InstantiateText(R"(<Node name="clock"><TimeManage/></Node>)", stage.Root());
  }

  static TimeManage& clock() { return *TimeManage::nInstace; }
  Node& NewPanel() { return stage.InstantiateText(R"(<Node name="panel"/>)", stage.Root()); }
  // The step of zero seconds starts the clock before the world subscribes. A subscriber that comes
  // earlier is given a year at once, which would shift every count.
  void Start() {
    stage.Step(0);
    TimeManage::AddTimeEvent([this] { world().TimeUpdate(); });
  }
  // Answers the latest request. The two steps of zero seconds let the reply be taken in and acted
  // on without any game time passing.
  void Reply(std::string body, int status = 200) {
    HttpReply& reply = http.Last().reply.emplace();
    reply.status = status;
    reply.body = std::move(body);
    stage.Step(0);
    stage.Step(0);
  }

  ManualClock device{kDeviceTime};
  FakeHttp http;
  Stage stage;
  Handle<Node> clockNode;
};

TEST_F(Clock, PassesAtMostOneYearAFrameAndDropsTheRest) {
  Start();
  // 1.5 + 0.5 seconds complete the first year. The 9 seconds give just one more, and as their rest
  // is dropped, the 1.5 after them complete none.
  for (const auto& [seconds, year] : {std::pair{1.5F, 0}, {0.5F, 1}, {9.F, 2}, {1.5F, 2}}) {
    stage.Step(seconds);
    EXPECT_EQ(world().nTime, year);
  }
}

TEST_F(Clock, AnEarlySubscriberGetsAYearAtOnceAndEndsWithTheClock) {
  int years = 0;
  TimeManage::AddTimeEvent([&] { ++years; });
  stage.Step(0);
  EXPECT_EQ(years, 1);
  // The subscription goes with its clock: a second clock runs for 5 seconds and the count stays at
  // 1.
  clockNode->Destroy();
  stage.Step(0);
  stage.InstantiateText(R"(<Node name="clock"><TimeManage/></Node>)", stage.Root());
  stage.Step(5);
  EXPECT_EQ(years, 1);
}

TEST_F(Clock, StandsWhileAnyPanelIsShown) {
  Start();
  Node& twice = NewPanel();
  Node& lost = NewPanel();
  clock().SetSuspend(true, twice);
  clock().SetSuspend(true, twice);
  clock().SetSuspend(true, lost);
  // One of two suspensions is lifted, so the clock must still stand. The destroyed panel never
  // lifts its own, yet it holds nothing back at the end.
  clock().SetSuspend(false, twice);
  lost.Destroy();
  stage.Step(5);
  EXPECT_EQ(world().nTime, 0);
  clock().SetSuspend(false, twice);
  stage.Step(5);
  EXPECT_EQ(world().nTime, 1);
}

TEST_F(Clock, TheSpeedUpLastsItsMinutesOfRealTime) {
  Start();
  world().SetSTime();
  EXPECT_EQ(clock().updateTime, 1);
  world().SetSpeed(C_Enume::SpeedType::加速);
  world().UpdateSeconds(59.5F);
  // After 60.5 seconds the speed-up still holds; the next call, of 0.01 seconds, ends it and the
  // interval goes from 0.25 to 0.5.
  world().UpdateSeconds(1);
  EXPECT_EQ(clock().updateTime, 0.25F);
  world().UpdateSeconds(0.01F);
  EXPECT_EQ(clock().updateTime, 0.5F);
  EXPECT_EQ(world().sTime, 0);
}

TEST_F(Clock, TheAdvertOfferComesOnceAfterItsCoolDown) {
  Start();
  world().nTime = 40;
  world().Set_AD_Time(true);
  // The offer is due in year 40 + 60 - 2 = 98: none by year 89, one by year 98. Renewing it in 98
  // gives 156 by the same sum.
  PassYears(49);
  EXPECT_EQ(view.Count("ShowAdBtn"), 0);
  PassYears(9);
  EXPECT_EQ(view.Count("ShowAdBtn"), 1);
  world().Set_AD_Time(true);
  PassYears(1);
  EXPECT_EQ(world().adTime, 98 + 60 - 2);
}

TEST_F(Clock, TheYearReportsInOrderAndSavesEvery300) {
  AddBeing(3);
  world().nTime = 298;
  // Stops at year 299, so that everything set up below falls due together in year 300.
  PassYears(1);
  world().SetBreed(1);
  world().bP = 1;
  world().SetRobTime();
  world().robTime = 300;
  world().StarUnlock(2);
  world().tx.t = 1;
  view.calls.clear();
  PassYears(1);
  EXPECT_THAT(view.calls, ElementsAre("ShowYear", "UpdateDown", "Show_TY_Animal", "Show_TJ_Animal", "UpdateBtn",
                                      "Init_Btn_TX", "Update_zl", "Btn_Save"));
  // Runs to year 599. After Set_AM_Save, year 600 passes without a save report, and the one
  // counted is that of year 300.
  PassYears(299);
  world().Set_AM_Save();
  PassYears(1);
  EXPECT_EQ(view.Count("Btn_Save"), 1);
}

TEST_F(Clock, FollowsTheDeviceUntilTheServerRepliesAndThenOnlyRealTime) {
  Start();
  EXPECT_EQ(TimeManage::GetDateTimeNow(), kDeviceTime);
  Reply("0=1700000000");
  device.Advance(90s);
  device.SetWallClock(kDeviceTime + 1000h);
  // 90.5 seconds lie between, given as 90 whole ones. The device's leap of 1000 hours has no
  // effect once the server has replied.
  EXPECT_EQ(TimeManage::GetTimeSpace(kServerTime - 500ms), 90);
  world().SetOffline();
  EXPECT_EQ(world().offline, "2023-11-14T22:14:50Z");
}

TEST_F(Clock, AFailedRequestOrASenselessReplyIsOfferedAgain) {
  ExpectError("无法获得网络数据，请检查网络!");
  ExpectError("解析错误:");
  Start();
  // The body is sound, but status 500 makes it a failure; the next reply has a good status and a
  // senseless time. Answering each dialog sends a new request.
  Reply("0=1700000000", 500);
  view.dialogs.at(0).answer();
  Reply("0=12345");
  EXPECT_EQ(view.dialogs.at(1).text, "网络错误: 无法获得网络数据，请检查网络");
  EXPECT_EQ(TimeManage::GetDateTimeNow(), kDeviceTime);
  EXPECT_EQ(view.Count("ShowOffline"), 0);

  view.dialogs.at(1).answer();
  Reply("0=1700000000");
  EXPECT_EQ(view.Count("ShowOffline"), 1);
  EXPECT_THAT(view.toasts, ElementsAre("网络重新链接中...", "网络重新链接中..."));
}

TEST_F(Clock, OfflineTimeRunsFromTheStampAsLoadedAndIsOfferedOnce) {
  world().offline = WriteStamp(kServerTime - 2h);
  Reload();
  Start();
  // Writes a new stamp before the reply comes. The two hours must still be counted from the stamp
  // that was loaded.
  world().SetOffline();
  Reply("0=1700000000");
  EXPECT_EQ(world().TakeOfflineHours(), 2.F);
  EXPECT_EQ(world().TakeOfflineHours(), std::nullopt);
}

TEST_F(Clock, OnlyMoreThanSixMinutesAwayEarnAnything) {
  // No reply arrives here, so the device's time counts. Exactly 360 seconds earn nothing, 361 do,
  // and a stamp in the future or without a time earns nothing.
  const std::pair<std::string, bool> kCases[] = {{"0", false},
                                                 {"", false},
                                                 {"yesterday", false},
                                                 {WriteStamp(kDeviceTime + 9h), false},
                                                 {WriteStamp(kDeviceTime - 360s), false},
                                                 {WriteStamp(kDeviceTime - 361s), true}};
  for (const auto& [stamp, earns] : kCases) {
    world().offline = stamp;
    Reload();
    EXPECT_EQ(world().TakeOfflineHours().has_value(), earns) << stamp;
  }
}

TEST(Stamps, AReplyTellsTheTimeInSecondsOrMillisecondsOrNotAtAll) {
  EXPECT_EQ(ReadTimeReply("0=1700000000\n"), kServerTime);
  // Thirteen digits are read as milliseconds, and what follows a second equals sign is ignored.
  EXPECT_EQ(ReadTimeReply("0=1700000000250=x"), kServerTime + 250ms);
  for (const char* reply : {"", "1700000000", "1=1700000000", "0=", "0=12345", "0=170000000x", "0=-170000000",
                            "0=0000000001", "0=9999999999", "0=17000000000"}) {
    EXPECT_EQ(ReadTimeReply(reply), std::nullopt) << reply;
  }
}

TEST(Stamps, OlderSavesHoldLocalTimes) {
  for (const char* stamp : {"2023/11/14 22:13:20", "2023-11-14 22:13:20", "11/14/2023 10:13:20 PM"}) {
    // Taking off the local offset lets the test hold in any time zone.
    EXPECT_EQ(ReadStamp(stamp), kServerTime - LocalOffset(kServerTime)) << stamp;
  }
  for (const char* stamp : {"2023/2/30 1:1:1", "9999/1/1 1:1:1", "2023/1/1 99999999999:1:1", "2023/1/1"}) {
    EXPECT_EQ(ReadStamp(stamp), std::nullopt) << stamp;
  }
}

TEST(Stamps, ADurationDropsDaysAndLeadingZeros) {
  // 86465 seconds are a day and 65 seconds, and the day is dropped. A zero between larger and
  // smaller parts stays, as in "1: 0: 5", and nothing is padded to two digits.
  for (const auto& [seconds, text] : {std::pair{5, "5"}, {65, "1: 5"}, {3605, "1: 0: 5"}, {86'465, "1: 5"}}) {
    EXPECT_EQ(TimeManage::MFortime(seconds), text);
  }
}

}  // namespace
}  // namespace quillon
