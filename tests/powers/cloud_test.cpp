/*
 * Works the cloud panel through the game's own buttons: uploading a save, downloading one by its
 * code, confirming it and closing the panel during a wait. One test runs against a real
 * GameServer, while those on FakeCloud leave each request open until the test sets its reply. A
 * downloaded save is checked first, then offered in TwoPanel, and written to slot 0 once
 * confirmed. The tests therefore compare the raw slot file before and after, and they wait for
 * waitPanel to vanish before judging an answer.
 */
#include "engine/platform/files.h"
#include "engine/scene/stage.h"
#include "foundation/storage/secret_tool.h"
#include "server/game_server.h"
#include "support/fake_http.h"
#include "support/game_test.h"
#include "world/save/data_manager.h"
#include "world/world_view.h"

namespace quillon {
namespace {

constexpr std::string_view kNoSuchSave = "下载失败，检查网络，或云标识码！(或联系开发者)";

class Cloud : public GameTest {
 protected:
  void OpenCloud() {
    Tap("btn_setting");
    Tap("SettingPanel/Btn_Cloud");
  }
  static std::string Code() {
    const std::string label = TextOf("CloudPanel/Code");
    // The code follows the first colon. Without one, npos + 1 wraps to 0 and the whole label is
    // returned.
    return label.substr(label.find(':') + 1);
  }
  static std::optional<std::string> Stored() { return ReadFile(DataFolder() / "Datas/chief_0.txt"); }

  void Download(std::string_view code) {
    Type("cloudInput", code);
    Tap("CloudPanel/Btn_Down");
  }
  void AwaitAnswer() {
    WaitUntil([] { return !IsShown("CloudPanel/waitPanel"); });
  }
};

// The test itself answers the cloud's requests.
class FakeCloud : public Cloud {
 protected:
  FakeCloud() {
    // Just requests that carry a form are left to the test. This is set before Start, so it
    // already holds for what the game sends while starting.
    http.only = [](const HttpRequest& request) { return request.form.has_value(); };
    Start();
    OpenCloud();
  }
  // Returns the toasts that the reply brought.
  std::vector<std::string> Answer(HttpReply reply) {
    // Discards older toasts, so that those returned below came after the reply was set.
    Toasts();
    http.Last().reply = std::move(reply);
    AwaitAnswer();
    std::vector<std::string> told = Toasts();
    if (!told.empty()) Wait(3);
    return told;
  }
  // A save of this world under another name.
  static std::string SaveOf(std::string name, int version = C_Enume::version, int slot = 0) {
    // Opens the stored save and seals it again with the same key, so it differs from a real one in
    // name, version and slot alone. A save must already be stored.
    JsonValue tree = ParseJson(SecretTool::RijndaelDecrypt(Stored().value(), DataManager::Key()).value()).value();
    tree.at("index") = slot;
    JsonObject& record = tree.at("main").as_object();
    record.at("name") = name;
    record.at("upVersion") = version;
    return SecretTool::RijndaelEncrypt(WriteJson(tree), DataManager::Key());
  }

  FakeHttp http;
};

TEST_F(Cloud, AWorldTravelsToAnotherDataFolderByItsCode) {
  const TempDataFolder second;
  const GameServer shared({.database = second.Path() / "shared.db"});
  settings.server = shared.Url();
  Start([](D_Main& first) { first.name = "远游界"; });
  OpenCloud();
  const std::string code = Code();
  // Eight characters, without 0, 1, I, L and O.
  EXPECT_THAT(code, testing::MatchesRegex("[2-9A-HJKMNP-Z]{8}"));
  Tap("CloudPanel/Btn_Up");
  AwaitAnswer();
  EXPECT_THAT(Toasts(), Contains("上传成功:请按(标识码)下载!"));
  const auto uploaded = Stored();
  // The code must survive a restart on the same data folder.
  Launch();
  OpenCloud();
  EXPECT_EQ(Code(), code);

  Quit();
  settings.dataDir = second.Path();
  Start([](D_Main& other) { other.name = "留守界"; });
  OpenCloud();
  EXPECT_NE(Code(), code);
  // This world's own code is valid but nothing was uploaded under it, so the server has no save to
  // give.
  Download(Code());
  AwaitAnswer();
  EXPECT_THAT(Toasts(), Contains(kNoSuchSave));
  Download(code);
  AwaitAnswer();
  Tap("TwoPanel/YesBtn");
  AwaitMainScene();
  EXPECT_EQ(world().name, "远游界");
  // DataFolder() now lies in the second folder, and the file there must match the upload byte for
  // byte.
  EXPECT_EQ(Stored(), uploaded);
  // The server and its folder are locals and go at the end of this body, so the game has to stop
  // before them.
  Quit();
}

TEST_F(FakeCloud, OnlyAWorldThatLoadsIsOfferedAsASave) {
  const auto before = Stored();
  const auto sealed = [](std::string_view text) { return SecretTool::RijndaelEncrypt(text, DataManager::Key()); };
  // The cases fail at different depths. The cut save ends on a multiple of 64 Base64 characters,
  // or 48 bytes, so it still decodes to whole cipher blocks and just its end is missing. The
  // sealed texts decrypt well but hold no world, one of them being brackets nested 100,000 deep.
  // Then come a save of an older version, one for another slot, and one under another key.
  for (const std::string& body :
       {std::string(), std::string("Error"), std::string("<html>Sign in to the network</html>"),
        before->substr(0, before->size() / 128 * 64), sealed("[1]"), sealed("{}"), sealed(R"({"main": 7})"),
        sealed(std::string(100'000, '[')), SaveOf("旧界", C_Enume::version - 1), SaveOf("别界", C_Enume::version, 1),
        SecretTool::RijndaelEncrypt("{}", std::string(32, 'k'))}) {
    Download("AAAA2222");
    EXPECT_THAT(Answer({.status = 200, .body = body}), ElementsAre(kNoSuchSave)) << body.substr(0, 40);
    ASSERT_FALSE(IsShown("TwoPanel"));
  }
  Download("AAAA2222");
  // The body is a good save, but the status alone makes the download fail, with a shorter message
  // than an unusable body gets.
  EXPECT_THAT(Answer({.status = 500, .body = SaveOf("他界")}), ElementsAre("下载失败，检查网络，或云标识码！"));
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(world().name, "澄岚界");
}

TEST_F(FakeCloud, TheSlotChangesOnlyOnceConfirmedAndWrittenAndNoSaveUnderWayUndoesIt) {
  const auto before = Stored();
  const HttpReply other{.status = 200, .body = SaveOf("他界")};
  Download("AAAA2222");
  Answer(other);
  Tap("TwoPanel/NoBtn");
  EXPECT_EQ(Stored(), before);

  Download("AAAA2222");
  Answer(other);
  {
    // Makes every file step fail until the end of this block; the later download needs a working
    // disk again.
    const FileFault fullDisk([](FileStep, const std::filesystem::path&) { return true; });
    ExpectError("Datas");
    Tap("TwoPanel/YesBtn");
  }
  EXPECT_THAT(Toasts(), ElementsAre("存档写入失败，当前存档未改动"));
  EXPECT_EQ(Stored(), before);

  Download("AAAA2222");
  Answer(other);
  // Starts a save of the current world while the offer is still open. It must not land on top of
  // the downloaded save once that is confirmed.
  View().Btn_Save();
  Tap("TwoPanel/YesBtn");
  AwaitMainScene();
  EXPECT_EQ(Stored(), other.body);
  EXPECT_EQ(world().name, "他界");
}

TEST_F(FakeCloud, AnUploadBlocksTheScreenShowsItsProgressAndTellsHowItEnded) {
  // Success needs both the status 200 and the body "Success"; each case lacks at least one of
  // them.
  const std::pair<HttpReply, std::string> cases[] = {{{.status = 200, .body = "full"}, "上传失败B！！！"},
                                                     {{.status = 500, .body = "Success"}, "上传失败A！"},
                                                     {{.error = "timed out"}, "上传失败A！"}};
  for (const auto& [reply, told] : cases) {
    Tap("CloudPanel/Btn_Up");
    http.Last().uploaded = 0.5f;
    Step(kFrame);
    EXPECT_EQ(TextOf("waitPanel/Scrim/p_T"), "50%");
    EXPECT_FALSE(CanTap(At("CloudPanel/Btn_Up")));
    EXPECT_THAT(Answer(reply), ElementsAre(told));
  }
}

TEST_F(FakeCloud, TheCloseButtonLeavesAWaitForAServerThatNeverAnswersAndItsLateReplyDoesNothing) {
  const auto before = Stored();
  const std::pair<std::string, HttpReply> requests[] = {
      {"CloudPanel/Btn_Up", {.status = 200, .body = "Success"}},
      {"CloudPanel/Btn_Down", {.status = 200, .body = SaveOf("他界")}}};
  for (const auto& [button, reply] : requests) {
    Type("cloudInput", "AAAA2222");
    Tap(button);
    Wait(5);
    ASSERT_TRUE(IsShown("CloudPanel/waitPanel")) << button;
    // Requests are numbered from zero, so this is the one just sent. It is kept because the reply
    // is set after the panel has closed.
    const size_t sent = http.Count() - 1;
    Tap("CloudPanel/Btn_Close");
    EXPECT_FALSE(IsShown("CloudPanel")) << button;
    http.At(sent).reply = reply;
    Toasts();
    // Gives the late reply time to do harm before the checks.
    Wait(1);
    EXPECT_TRUE(http.Dropped(sent)) << button;
    EXPECT_THAT(Toasts(), IsEmpty()) << button;
    EXPECT_FALSE(IsShown("TwoPanel")) << button;
    // Opening the panel again must not bring back the old wait, and it sets up the next round.
    Tap("SettingPanel/Btn_Cloud");
    EXPECT_FALSE(IsShown("CloudPanel/waitPanel")) << button;
  }
  EXPECT_EQ(Stored(), before);
  // An abandoned request must not block a new one.
  Tap("CloudPanel/Btn_Up");
  EXPECT_THAT(Answer({.status = 200, .body = "Success"}), ElementsAre("上传成功:请按(标识码)下载!"));
}

TEST_F(FakeCloud, NothingIsSentWithoutASaveOrACodeAndTheNameRepairSaves) {
  // Without a file in slot 0 the upload is refused, and without a typed code so is the download,
  // both before any request is made.
  DataManager::Instance().DelFile(0);
  Tap("CloudPanel/Btn_Up");
  EXPECT_THAT(Toasts(), Contains(HasSubstr("请先保存")));
  Tap("CloudPanel/Btn_Down");
  EXPECT_EQ(TextOf("OnePanel/Body"), "请输入云：标识码");
  EXPECT_EQ(http.Count(), 0);

  Tap("OnePanel/CloseBtn");
  Tap("CloudPanel/Btn_Name");
  Wait(1);
  // The file was deleted above, so finding one shows that the name repair has saved.
  EXPECT_TRUE(Stored());
}

}  // namespace
}  // namespace quillon
