/*
 * Plays the user agreement, the advert offers and the panels fed by server information, with
 * doubles for the browser, the advert SDK and the connection. The agreement tests clear the
 * accepted flag before launching, while the advert and server fixtures clean up in their
 * destructors. Server tests parse the data, build the panels and then show them, in that order.
 * Outcomes are read from panels, stocks, recorded SDK events and the last address handed to the
 * desktop.
 */
#include "engine/platform/desktop.h"
#include "engine/render/picture.h"
#include "engine/scene/stage.h"
#include "engine/widgets/image.h"
#include "services/channel/stat_control.h"
#include "services/network/call_server.h"
#include "services/sdk_doubles.h"
#include "support/fake_http.h"
#include "support/game_test.h"
#include "ui/components/hyper_link.h"

namespace quillon {
namespace {

using Resource = C_Enume::prop_item;
using testing::EndsWith;

using Agreement = GameTest;

TEST_F(Agreement, RefusingQuitsAndItIsAskedUntilAccepted) {
  agreed = false;
  Launch();
  Tap("AgrtPanel/RefuseBtn");
  // Refusing ends the game, so the test has to launch it again to go on.
  EXPECT_TRUE(Stage::Current().IsQuitting());

  Launch();
  const Desktop desktop;
  const Node& text = At("AgrtPanel/Links");
  std::vector<std::string> opened;
  for (const auto& link : text.Get<HyperLink>().infos()) {
    // Link areas are in the text's own coordinates and must be converted before tapping. A link
    // can have several areas; the first one is enough.
    TapAt(text.ToCanvas()(link.rects.front().Centre()));
    opened.push_back(desktop.LastUrl());
  }
  EXPECT_THAT(opened, ElementsAre(EndsWith("/a82.html"), EndsWith("/a81.html")));
  // Opening the links is not consent: creating a name stays closed until the agreement is
  // accepted.
  EXPECT_FALSE(IsShown("CreatNamePanel"));
  Tap("AgrtPanel/AgreeBtn");
  Wait(0.2f);
  EXPECT_FALSE(IsShown("AgrtPanel"));
  EXPECT_TRUE(IsShown("CreatNamePanel"));

  Launch();
  EXPECT_FALSE(IsShown("AgrtPanel"));
}

TEST_F(Agreement, ALinkThatNoBrowserOpensShowsItsAddress) {
  class NoBrowser : public Desktop {
   protected:
    // Failure is reported through the return value here; the callback is left alone.
    bool Browse(const std::string& /*url*/, std::function<void()>& /*failed*/) override { return false; }
  };
  agreed = false;
  Launch();
  EXPECT_FALSE(IsShown("AgrtPanel/LinkTips"));
  const NoBrowser desktop;
  const Node& text = At("AgrtPanel/Links");
  TapAt(text.ToCanvas()(text.Get<HyperLink>().infos().front().rects.front().Centre()));
  EXPECT_THAT(TextOf("AgrtPanel/LinkTips"), testing::AllOf(HasSubstr("未能打开"), EndsWith("/a82.html")));
  Tap("AgrtPanel/AgreeBtn");
}

TEST_F(Agreement, ItHoldsTheClockAndAReloadNeitherDoublesItNorCountsAStart) {
  agreed = false;
  Start();
  const int year = world().nTime;
  // Long enough for three years to pass, so an unchanged year shows that the agreement stops the
  // clock.
  Wait(3 * world().SecondsPerYear());
  EXPECT_EQ(world().nTime, year);
  EXPECT_FALSE(CanTap(At("btn_setting")));

  // Reloads the scene within the same run. The agreement must still be open exactly once, and the
  // start counter must stay at 1.
  Stage::Current().LoadScene(0);
  AwaitMainScene();
  EXPECT_EQ(FindAll("AgrtPanel").size(), 1);
  EXPECT_EQ(StatControl::Instance->StartCnt(), 1);
  Tap("AgrtPanel/AgreeBtn");
  // Can only finish if accepting has set the clock going again.
  RunYears(2);
}

TEST_F(Agreement, ItCanBeAcceptedOverTheLoadingScene) {
  // Nothing ever answers this connection, which keeps the game in its loading scene.
  FakeHttp silentServer;
  // Built directly, because the test needs the stage while the game is still loading.
  Game game(settings);
  Wait(1);
  Tap("AgrtPanel/AgreeBtn");
  EXPECT_EQ(game.stage().SceneName(), "load");
  EXPECT_FALSE(IsShown("AgrtPanel"));
}

class AdvertOffer : public GameTest {
 protected:
  // A destructor's body runs before the members are destroyed, so the game quits while the SDK
  // double still exists.
  ~AdvertOffer() override { Quit(); }

  // Plays until the button comes, and opens an offer that can only be `row`.
  void Open(const C_Advert_item& row) {
    Start([](D_Main& fresh) { fresh.adTime = 0; });
    // Overwrites the whole table with one row, so whichever row the game draws gives the same
    // offer.
    for (const C_Advert_item& each : Tables().adVertItem) const_cast<C_Advert_item&>(each) = row;
    Tap("adBtn");
    // Discards events from the start and the opening, so a test sees just those that its own taps
    // cause.
    sdks.Take();
  }
  static void ExpectCoolingDown() {
    EXPECT_FALSE(IsShown("AD_TipsPanel"));
    EXPECT_FALSE(IsShown("adBtn"));
    // Holds the year from which the next offer may come, so it must lie ahead of the current year.
    EXPECT_GT(world().adTime, world().nTime);
  }

  // 混沌 has no income, and so counts as one a year.
  const C_Advert_item amount{1, "裂隙", "得{0}", 1, Resource::混沌, 1, {20}};
  SdkDoubles sdks;
};

TEST_F(AdvertOffer, AcceptingGrantsTheAmountThatWasShown) {
  Open(amount);
  Stock(Resource::混沌, 5);
  EXPECT_EQ(TextOf("AD_TipsPanel/bodyT"), "得20\n\n是否观看广告获取?");
  Tap("AD_TipsPanel/YesBtn");
  // The stock of 5 plus the 20 shown in the offer.
  EXPECT_EQ(world().attribute[Resource::混沌], 25);
  EXPECT_EQ(TextOf("OnePanel/Body"), "广告奖励已成功发放!\n得20");
  EXPECT_THAT(sdks.Take(), ElementsAre("event 1001"));
  ExpectCoolingDown();
}

TEST_F(AdvertOffer, AProductionBonusNamesItsYearsFirst) {
  Open({1, "连珠", "{0}年{1}倍", 1, Resource::灵元, 2, {3, 40}});
  // The placeholders take the arguments in reverse: {0} gets 40, the years, and {1} gets 3, the
  // factor.
  EXPECT_THAT(TextOf("AD_TipsPanel/bodyT"), HasSubstr("40年3倍"));
  Tap("AD_TipsPanel/YesBtn");
  Tap("OnePanel/CloseBtn");
  RunYears(1);
  EXPECT_EQ(world().Get_AddLayer(Resource::灵元), 3);
}

TEST_F(AdvertOffer, DecliningGrantsNothingAndTheButtonReturnsAfterItsCoolDown) {
  Open(amount);
  Stock(Resource::混沌, 5);
  Tap("AD_TipsPanel/fqBtn");
  EXPECT_EQ(world().attribute[Resource::混沌], 5);
  EXPECT_THAT(sdks.Take(), ElementsAre("event 1002"));
  ExpectCoolingDown();
  // Ends the cooling time by hand; the button then comes back once a year has passed.
  world().adTime = 0;
  RunYears(1);
  EXPECT_TRUE(IsShown("adBtn"));
}

class ServerInformation : public GameTest {
 protected:
  // The server object is a single shared instance, so data parsed by one test would otherwise
  // reach the next.
  ~ServerInformation() override { server = {}; }

  CallServer& server = CallServer::Instance();
  Desktop desktop;
};

TEST_F(ServerInformation, EveryRecommendationIsListedAndNoneIsTrusted) {
  Start();
  FakeHttp http;
  server.ParseData(R"({"10002": {"rcmlist": [
    {"id": 1, "name": "<b>甲</b>", "icon": "http://a.invalid/1", "desc1": "一", "desc2": "二", "url": "file:///etc"},
    {"id": 2, "name": "乙", "icon": "http://a.invalid/2", "desc1": "", "desc2": "", "url": "https://a.invalid/b"},
    {"id": 3, "name": "丙", "icon": "http://a.invalid/3", "desc1": "", "desc2": "", "url": ""}]}})");
  server.InitUI();
  server.ShowGameList();
  // Calls are numbered in list order. The first reply is no picture, the second is a real one 5
  // wide, and the third stays unanswered.
  http.At(0).reply = {.status = 200, .body = "no picture"};
  http.At(1).reply = {.status = 200, .body = Picture(5, 3).EncodePng()};
  Wait(0.3f);
  EXPECT_THAT(Texts("GameListPanel/item[0]"), ElementsAre("<b>甲</b>", "一", "二", "下载"));
  EXPECT_EQ(Picture::Load(*At("GameListPanel/item:乙/Icon").Get<Image>().GetSprite()).Width(), 5);
  // A game without a picture shows none, and its words take the place.
  EXPECT_FALSE(IsShown("GameListPanel/item[0]/Icon"));
  EXPECT_LT(At("GameListPanel/item[0]/NameT").CanvasBounds().min.x,
            At("GameListPanel/item:乙/NameT").CanvasBounds().min.x);
  Tap("GameListPanel/item[0]/Btn");
  // The first entry carries a file address, which must not be passed on to the desktop.
  EXPECT_THAT(desktop.LastUrl(), IsEmpty());
  Tap("GameListPanel/item:乙/Btn");
  EXPECT_EQ(desktop.LastUrl(), "https://a.invalid/b");

  Tap("GameListPanel/Btn_Close");
  server.ShowGameList();
  EXPECT_EQ(FindAll("GameListPanel/item").size(), 3);
  // Opening the list again neither doubles the entries nor asks for the pictures anew.
  EXPECT_EQ(http.Count(), 3);
}

TEST_F(ServerInformation, BothUpdatePanelsLeadToTheUpdate) {
  Start();
  server.InitUI();
  server.ShowVersion();
  EXPECT_EQ(TextOf("VersionPanel/vTxt2"), "最新版本:" + server.VerNow());
  EXPECT_FALSE(IsShown("VersionPanel/Btn"));
  EXPECT_EQ(TextOf("VersionPanel/Newest/Text"), "已是最新版本");
  Tap("VersionPanel/Btn_Close");

  server.ParseData(R"({"10002": {"maxver": "9.9.9", "updurl": "https://a.invalid/new"}})");
  // The panels are built again after the new data, before the version is shown.
  server.InitUI();
  server.ShowVersion();
  EXPECT_EQ(TextOf("VersionPanel/vTxt2"), "最新版本:9.9.9");
  EXPECT_FALSE(IsShown("VersionPanel/Newest"));
  Tap("VersionPanel/Btn");
  EXPECT_EQ(desktop.LastUrl(), "https://a.invalid/new");
  Tap("VersionPanel/Btn_Close");

  // A new desktop starts without an address. The earlier one already holds this same address and
  // could not show that the second panel opens it.
  const Desktop later;
  server.ShowForceUpd();
  Tap("ForceUpdate/YesBtn");
  EXPECT_EQ(later.LastUrl(), "https://a.invalid/new");
  Tap("ForceUpdate/NoBtn");
  EXPECT_THAT(Texts("ServerPanel"), IsEmpty());
}

}  // namespace
}  // namespace quillon
