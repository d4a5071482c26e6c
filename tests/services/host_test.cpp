/*
 * Checks the static calls that reach the system around the game: clipboard, links, start-up time,
 * installed packages and native dialogs. The tests pass no host to those calls; a Desktop,
 * ManualClock or MockHost takes effect by being alive, so it is built before the first call.
 * Outcomes are read from return values, from calls the mock counts, or from callbacks the dialogs
 * run.
 */
#include "engine/platform/clock.h"
#include "engine/platform/desktop.h"
#include "service_test.h"
#include "services/host/call_time.h"
#include "services/host/host_bridges.h"
#include "services/host/native_dialog.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Return;
using testing::Throw;

// Plays both roles, so GetPackageManager can return the mock itself. `substitute_` puts it in the
// host's place on construction. RunOnUiThread drops its task, so nothing that depends on one
// happens here.
class MockHost : public HostApp, public PackageManager {
 public:
  MOCK_METHOD(bool, JoinGroup, (std::string_view), (override));
  MOCK_METHOD(void, CopyText, (std::string_view), (override));
  MOCK_METHOD(void, OpenUrl, (std::string_view, std::function<void()>), (override));
  MOCK_METHOD(int64_t, GetStartUpTime, (), (override));
  MOCK_METHOD(void, ShowDialog, (std::string_view, std::string_view, std::string_view), (override));
  MOCK_METHOD(void, OpenReviewPage, (std::string_view), (override));
  MOCK_METHOD(PackageManager*, GetPackageManager, (), (override));
  MOCK_METHOD(bool, IsInstalled, (std::string_view), (override));
  void RunOnUiThread(std::function<void()>) override {}
  std::any Call(std::string_view, std::span<const std::any>) override { return {}; }

 private:
  Substitute substitute_{*this};
};

using Host = ServiceTest;

TEST_F(Host, TheDesktopCopiesAndBrowsesButJoinsNoGroup) {
  const Desktop desktop;
  CopyControy::OnClickCopyText("公众号");
  EXPECT_EQ(desktop.Clipboard(), "公众号");
  EXPECT_TRUE(SystemTool::OpenUrl("https://game.invalid/a81.html"));
  EXPECT_EQ(desktop.LastUrl(), "https://game.invalid/a81.html");
  EXPECT_FALSE(CallContact::JoinQQGroup("key"));
}

TEST_F(Host, NoHostIsAskedToOpenAnotherScheme) {
  // Strict, so a call to any mocked method fails the test: a refused URL must not get as far as
  // the host.
  const testing::StrictMock<MockHost> app;
  for (const char* url : {"file:///bin/sh", "javascript:alert(1)", "/bin/sh", "--help", ""}) {
    EXPECT_FALSE(SystemTool::OpenUrl(url)) << url;
  }
}

TEST_F(Host, TheStartUpTimeMovesOnlyWhenTheUserSetsTheClock) {
  ManualClock clock;
  const auto start = CallTime::HPoneStarTime();
  clock.Advance(1h);
  EXPECT_EQ(CallTime::HPoneStarTime(), start);
  clock.SetWallClock(WallClockNow() + 24h);
  EXPECT_EQ(CallTime::HPoneStarTime() - start, 24h);
}

TEST_F(Host, CheckAppTellsAFailedQueryFromAMissingManager) {
  MockHost app;
  ExpectError("broken");
  // One answer for each pass of the loop below. A null manager and a throwing one both give 0;
  // after that IsInstalled decides: true gives 1, false gives -1, and a throw gives -1.
  EXPECT_CALL(app, GetPackageManager)
      .WillOnce(Return(nullptr))
      .WillOnce(Throw(Error("broken")))
      .WillRepeatedly(Return(&app));
  EXPECT_CALL(app, IsInstalled).WillOnce(Return(true)).WillOnce(Return(false)).WillOnce(Throw(Error("broken")));
  for (const int expected : {0, 0, 1, -1, -1}) EXPECT_EQ(SystemTool::CheckApp("a.b"), expected);
}

TEST_F(Host, ANativeDialogCompletesOnItsOwnButtonsAndThenGoes) {
  testing::NiceMock<MockHost> app;
  EXPECT_CALL(app, OpenReviewPage(std::string_view("42"))).Times(2);
  std::vector<std::string> completed;
  for (int button = 0; button <= 3; ++button) {
    const auto note = [&](int result) { completed.push_back(fmt::format("{} gives {}", button, result)); };
    DialogController::ShowPingLun("replaced", note);
    DialogController::ShowDialog("?", "否", "是", note);
    Frame();
    // The second dialog has displaced the first by the next frame. A review page opened for
    // "replaced" would match no expectation and fail the test.
    EXPECT_EQ(stage.Root().Find("IOSRateUsPopUp"), nullptr);
    stage.Root().Get<DialogNative>("IOSDialogPopUp").OnDialogPopUpCallBack(button);
    DialogController::ShowPingLun("42", note);
    stage.Root().Get<DialogNative>("IOSRateUsPopUp").OnRatePopUpCallBack(button);
    Frame();
    EXPECT_EQ(stage.Root().ChildCount(), 1);
  }
  // Eight presses, four completions: each button number completes in just one of the two dialogs.
  EXPECT_THAT(completed, ElementsAre("0 gives 0", "1 gives 1", "2 gives 0", "3 gives 0"));
}

}  // namespace
}  // namespace quillon
