/*
 * Checks how ChnlControl passes the game's calls on to the handlers that a channel's JSON names,
 * and how SdkControl and its neighbours behave over several starts. SdkDoubles stands in for the
 * outside SDKs: handlers leave lines of text in it, which Take returns and clears, and a test
 * plays the SDK's part by calling back through loading, playing, store or gameBox. Results of
 * adverts arrive through the callback from Record and gather in `codes`. Preferences, settings and
 * static instances are shared, so the order of launches, frames and Take calls matters.
 */
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"
#include "foundation/toolkit/install_codes.h"
#include "sdk_doubles.h"
#include "service_test.h"
#include "services/channel/agrt_control.h"
#include "services/channel/chnl_control.h"
#include "services/channel/sdk_control.h"
#include "services/channel/stat_control.h"
#include "services/handlers/anti_addiction.h"
#include "support/scoped_variable.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notice = AdvertNotice::Kind;

class Channel : public ServiceTest {
 protected:
  // The hook is static and the lambda put into it refers to a test's local variables, so it must
  // not outlive the test.
  ~Channel() override { AgrtControl::showPanel = nullptr; }

  ChnlControl& Dispatcher(std::string_view channel) {
    Place<ChnlControl>().Init(ParseJson(channel).value().as_object());
    return ChnlControl::Instance();
  }
  // One start of the game, after the end of the last.
  void Launch() {
    // Destroy takes effect only with the Frame after it, so the old control is gone before the
    // preferences are read again and the new one is placed.
    if (SdkControl::Instance) SdkControl::Instance->node().Destroy();
    Frame();
    Preferences::Reload();
    Place<SdkControl>();
    Frame();
  }
  // Every call adds an entry, so a result that is reported twice shows up as two codes.
  AdCallback Record() {
    return [this](AdvertCode code) { codes.push_back(code); };
  }

  // The region decides which entries count: with a Chinese locale those ending in _cn, abroad
  // those ending in _os.
  ScopedVariable region{"LC_ALL", "zh_CN.UTF-8"};
  SdkDoubles sdk;
  std::vector<AdvertCode> codes;
};

TEST_F(Channel, WithoutHandlersEveryCallIsHarmless) {
  ExpectError("no handler \"Missing\"");
  const ChnlControl& none = ChnlControl::Instance();
  // One handler is unknown, one is of the wrong kind for its entry, and the last belongs to the
  // other region. Only the unknown one is expected to log an error.
  const ChnlControl& misfit =
      Dispatcher(R"({"fcm_cn": {"handler": "Missing"}, "ads_cn": {"handler": "UmengStatHandler"},
                                             "stat_os": {"handler": "UmengStatHandler"}})");
  for (const ChnlControl* channel : {&none, &misfit}) {
    channel->CallFcm();
    channel->CallCmnt();
    channel->CallLogin();
    channel->AppendStat("1001");
    EXPECT_FALSE(channel->CanInsert() || channel->CanReward() || channel->ShowInsert({}));
    EXPECT_FALSE(channel->ShowReward(Record()));
  }
  // One None from each channel: a reward that cannot be shown still reports to its caller.
  EXPECT_THAT(codes, ElementsAre(AdvertCode::None, AdvertCode::None));
  EXPECT_THAT(sdk.Take(), IsEmpty());
}

TEST_F(Channel, StatisticsGetTheRegionsEntryAndEventsEvenAfterAFailedStart) {
  // Overrides the fixture's locale until the end of this test.
  const ScopedVariable abroad("LC_ALL", "en_GB.UTF-8");
  constexpr std::string_view kChannel = R"({"name": "shop", "stat_cn": {"handler": "UmengStatHandler", "key": "home"},
                                            "stat_os": {"handler": "UmengStatHandler", "key": "abroad"}})";
  Dispatcher(kChannel);
  sdk.statisticsFail = true;
  ExpectError("no statistics today");
  const ChnlControl& channel = Dispatcher(kChannel);
  channel.AppendStat("a");
  channel.AppendStat("b", -5);
  channel.AppendStat("c", "text");
  channel.OpenPanel("P");
  channel.ClosePanel("P");
  // The channel was set up twice but leaves a single start line, and the events sent after the
  // failed start still arrive.
  EXPECT_THAT(sdk.Take(),
              ElementsAre("statistics abroad shop", "event a", "event b -5", "event c text", "begin P", "end P"));
}

TEST_F(Channel, HandlersAreSetUpAtOnceButTheCheckWaitsForTheAgreement) {
  Settings& settings = Settings::Current();
  settings.helpServer = "http://help.invalid";
  settings.storeClientId = "id";
  settings.storeClientToken = "token";
  settings.advertKey = "app";
  settings.statisticsKey = "key";
  std::vector<AgrtControl::Question> questions;
  Handle<Node> panel;
  // Replaces the real panel by an empty node under the control and keeps each question, so that
  // the test can answer it later.
  AgrtControl::showPanel = [&](const AgrtControl::Question& question) -> Node& {
    questions.push_back(question);
    return *(panel = &SdkControl::Instance->node().AddChild("AgrtPanel"));
  };
  Launch();
  EXPECT_THAT(sdk.Take(),
              ElementsAre("store id token", "adverts app", "load insert", "load reward", "statistics key desktop"));
  // Nobody accepted the first question, so the second start has to ask again.
  Launch();
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[1].privacyUrl + questions[1].serviceUrl,
            "http://help.invalid/a81.htmlhttp://help.invalid/a82.html");
  sdk.Take();
  questions[1].accept();
  Frame();
  // The handle turns empty when its node is destroyed, so accepting has closed the panel.
  EXPECT_FALSE(panel);
  EXPECT_THAT(sdk.Take(), ElementsAre("check " + GameTool::UserCode()));
  Launch();
  EXPECT_EQ(questions.size(), 2u);
  // The set-up lines come first at every start, hence the look at the last line only.
  EXPECT_EQ(sdk.Take().back(), "check " + GameTool::UserCode());
}

// Notes the number of the start at which the game asks for a rating. The list is static because
// the game creates the handler itself, by name, and so the test has to clear it first.
struct CountedPrompt : CmntHandler {
  void Init(const JsonObject&) override {}
  void Call() override { starts.push_back(StatControl::Instance->StartCnt()); }
  static inline std::vector<int> starts;
};

TEST_F(Channel, CountsStartsAndPlayTimeAndAsksForARatingOnTheThirdStartOnly) {
  CountedPrompt::starts.clear();
  stage.registry.Add<CountedPrompt>();
  ReplaceFile(folder.Path() / "channels.json", R"({"10002": {"cmnt": {"handler": "CountedPrompt"}}})");
  const ResourceOverlay overlay(folder.Path());
  // Already agreed, so no start asks for a panel, for which this test sets no hook.
  Preferences::SetInt("Agreement", 1);
  // From 2^23 on, neighbouring floats are 1 apart, so a quarter second added directly would be
  // rounded away. The time must still grow, by whole seconds.
  Preferences::SetFloat("Tessel.PlayTime", 1 << 23);
  for (int start = 1; start <= 4; ++start) {
    Launch();
    stage.Step(0.25f);
    stage.Step(0.25f);
  }
  EXPECT_THAT(CountedPrompt::starts, ElementsAre(3));
  EXPECT_EQ(StatControl::Instance->StartCnt(), 4);
  EXPECT_EQ(Preferences::GetFloat("Tessel.PlayTime"), (1 << 23) + 3);
}

TEST_F(Channel, AnAdvertThatIsNotReadyReportsNoneAndLoadsOnlyAfterAFailure) {
  const ChnlControl& channel = Dispatcher(R"({"ads_cn": {"handler": "CsjUnAdsHandler", "key": 5, "reward": "r"}})");
  EXPECT_EQ(std::tie(sdk.slot.rewardName, sdk.slot.rewardAmount, sdk.slot.userId),
            std::tuple("金币", 3, DeviceIdentifier()));
  // Loaded is not enough to show the advert; the next test becomes ready through Cached. Asking
  // too early must not start a second load.
  sdk.loading({Notice::Loaded});
  EXPECT_FALSE(channel.ShowReward(Record()));
  EXPECT_THAT(sdk.Take(), ElementsAre("adverts 5", "load r"));
  sdk.loading({Notice::LoadError});
  EXPECT_FALSE(channel.ShowReward(Record()));
  EXPECT_FALSE(channel.CanReward());
  // The failure leads to exactly one new load, however often the advert is asked for meanwhile.
  EXPECT_THAT(sdk.Take(), ElementsAre("load r"));
  EXPECT_THAT(codes, ElementsAre(AdvertCode::None, AdvertCode::None));

  channel.node().Destroy();
  Frame();
  // The SDK may call back after the handler is gone, and that must do no harm.
  EXPECT_NO_THROW(sdk.loading({Notice::Cached}));
}

TEST_F(Channel, EachShowingReportsOnce) {
  struct Case {
    bool rewarded;
    std::vector<AdvertNotice> notices;
    AdvertCode result;
  };
  const AdvertNotice verified{.kind = Notice::RewardVerified, .verified = true};
  const AdvertNotice closed{Notice::Closed};
  // Closing or a failed showing brings the report, and the notices before it decide the code. For
  // an insert they change nothing. For a reward, a skip or a declined showing gives Close even if
  // verification follows, and an unverified reward gives None.
  const Case cases[] = {
      {false, {verified, {Notice::Skipped}, {Notice::ShowDeclined}, closed}, AdvertCode::Insert},
      {false, {{Notice::ShowFailed}}, AdvertCode::Error},
      {true, {verified, closed}, AdvertCode::Reward},
      {true, {{Notice::RewardVerified}, closed}, AdvertCode::None},
      {true, {{Notice::Skipped}, verified, closed}, AdvertCode::Close},
      {true, {{Notice::ShowDeclined}, closed}, AdvertCode::Close},
      {true, {{Notice::ShowFailed}}, AdvertCode::Error},
  };
  for (const Case& each : cases) {
    // Doubled braces are literal ones to fmt; the single pair becomes "reward" or "insert".
    const ChnlControl& channel = Dispatcher(fmt::format(R"({{"ads_cn": {{"handler": "CsjUnAdsHandler", "{}": "x"}}}})",
                                                        each.rewarded ? "reward" : "insert"));
    sdk.Take();
    sdk.loading({Notice::Cached});
    ASSERT_TRUE(each.rewarded ? channel.ShowReward(Record()) : channel.ShowInsert(Record()));
    // None of these may report anything, or `codes` would hold more than one entry below.
    for (const Notice idle : {Notice::Shown, Notice::BarClicked, Notice::VideoComplete, Notice::VideoError,
                              Notice::RenderFailed, Notice::FillFailed}) {
      sdk.playing({idle});
    }
    for (const AdvertNotice& notice : each.notices) sdk.playing(notice);
    // Empties the list for the next case as well.
    EXPECT_THAT(std::exchange(codes, {}), ElementsAre(each.result));
    EXPECT_THAT(sdk.Take(), ElementsAre("show", "load x"));
    EXPECT_FALSE(each.rewarded ? channel.CanReward() : channel.CanInsert());
  }
}

TEST_F(Channel, TheStoresAnswersLetInSwitchUserOrQuit) {
  const ChnlControl& channel = Dispatcher(R"({"fcm_cn": {"handler": "TapFcmHandler"}})");
  sdk.Take();
  // Two rounds, so that switching the user is shown to work more than once. Each gives a new code
  // and checks that one.
  for (const int number : {11111, 22222}) {
    Preferences::SetInt("GameTool.UserIdent", -number);
    const std::string before = GameTool::UserCode();
    sdk.store(1001, "");
    EXPECT_NE(GameTool::UserCode(), before);
    EXPECT_THAT(sdk.Take(), ElementsAre("check " + GameTool::UserCode()));
  }
  sdk.store(1030, "");
  sdk.store(500, "");
  EXPECT_FALSE(stage.IsQuitting());
  sdk.store(9002, "");
  EXPECT_TRUE(stage.IsQuitting());
  channel.node().Destroy();
  Frame();
  // The three answers and the teardown together leave one enter, one exit and no further check.
  EXPECT_THAT(sdk.Take(), ElementsAre("enter", "exit"));
}

TEST(GameBox, TheHandlerAndTheComponentQuitOnTheirOwnCodes) {
  std::vector<int> quitting[2];
  for (const bool isComponent : {false, true}) {
    for (int code = 2000; code <= 2006; ++code) {
      // Fresh for every code, since a stage that is quitting would spoil the next round. The
      // doubles come first and so outlive the stage's nodes.
      SdkDoubles sdk;
      Stage stage;
      Node& node = stage.Root().AddChild("Sdk");
      // The cast to void gives both branches the same type, as the conditional operator requires.
      isComponent ? void(node.Add<HYKB_SDK>()) : node.Add<HykbFcmHandler>().Call();
      // Lets the component start, so that its callbacks are in place before they are called.
      stage.Step(0);
      sdk.gameBox.succeeded("user");
      sdk.gameBox.failed(code, "");
      if (stage.IsQuitting()) quitting[isComponent].push_back(code);
    }
  }
  // 2000 and 2006 are missing from both lists, so a success alone never quits.
  EXPECT_THAT(quitting[false], ElementsAre(2001, 2002, 2003, 2004, 2005));
  EXPECT_THAT(quitting[true], ElementsAre(2003, 2005));
}

using DesktopChannel = ServiceTest;

TEST_F(DesktopChannel, LetsThePlayerInAndHasNoAdverts) {
  // This fixture has no SdkDoubles, so the desktop's own handlers answer here.
  const ScopedVariable region("LC_ALL", "zh_CN.UTF-8");
  Preferences::SetInt("Agreement", 1);
  Place<SdkControl>();
  Frame();
  const ChnlControl& channel = ChnlControl::Instance();
  EXPECT_TRUE(channel.fcm_handler && channel.cmnt_handler && channel.ads_handler && channel.stat_handler);
  EXPECT_FALSE(channel.CanReward() || channel.ShowInsert({}) || stage.IsQuitting());
}

}  // namespace
}  // namespace quillon
