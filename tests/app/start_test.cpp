/*
 * Takes the game from launch through the load scene to the main scene, with sound, old, damaged
 * and unreadable saves, a lost table and a server that fails, and then closes it again. The tests
 * share one slot file, Datas/chief_0.txt, and a save set aside from it gets a numbered .unreadable
 * name. Those that loop over several spoilt saves remove that copy after each round, so that the
 * next one is number 1 again. Launch() returns with any notice still open, and the test must close
 * it before the game goes on.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "app/start/game_control.h"
#include "app/start/load_control.h"
#include "engine/core/chance.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"
#include "engine/scene/stage.h"
#include "foundation/storage/game_files.h"
#include "support/fake_http.h"
#include "support/game_test.h"
#include "world/being/draws.h"
#include "world/save/data_manager.h"
#include "world/time/time_manage.h"

namespace quillon {
namespace {

// Counts the node itself as well as everything below it; the restart test uses it to find nodes
// left behind.
int CountNodes(const Node& node) {
  int count = 1;
  for (const Node* child : node.Children()) count += CountNodes(*child);
  return count;
}

class Starting : public GameTest {
 protected:
  // The naming panel is not up as soon as the game is launched, so this waits for it. A refused
  // name leaves it open for another try.
  void NameTheWorld(std::string_view name) {
    WaitUntil([] { return IsShown("mzPanel"); });
    Type("mzPanel/InputField", name);
    Tap("mzPanel/Btn");
  }
  // Returns after one frame, while the load scene is still at work, so a caller can watch it or
  // wait for the main scene.
  void Restart() {
    Stage::Current().LoadScene(0);
    Step(kFrame);
  }

  // Stores a world of two beings, born in the years 40 and 612, spoilt by `spoil`, and gives the bytes of the file.
  std::string StoreSpoilt(const std::function<void(JsonObject& root)>& spoil) {
    Start([](D_Main& world) {
      for (const int year : {40, 612}) {
        D_Npc npc;
        RandomProp(false, C_Enume::figureKind::先天生灵, npc);
        npc.cTime = year;
        world.AddNpc(std::move(npc));
      }
      world.nTime = 700;
    });
    // The game must be gone before its file is rewritten, or it could still save over the damage.
    Quit();
    JsonValue root = *ParseJson(*GameTool::LoadFile("Datas/chief_0", DataManager::Key()));
    spoil(root.as_object());
    GameTool::SaveFile("Datas/chief_0", DataManager::Key(), WriteJson(root));
    // The bytes on disk and not the JSON, because a kept copy is compared with them exactly.
    return *ReadFile(SlotFile());
  }

  // The suffix goes before the extension: ".unreadable-1" gives chief_0.unreadable-1.txt.
  static std::filesystem::path SlotFile(std::string_view suffix = "") {
    return DataFolder() / fmt::format("Datas/chief_0{}.txt", suffix);
  }
};

TEST_F(Starting, TheDotsRunUntilTheServerHasAnsweredOrFailed) {
  Start();
  FakeHttp http;
  // Only the request for info.txt is held back by the fake.
  http.only = [](const HttpRequest& request) { return request.url.find("info.txt") != std::string::npos; };
  awaitsReplies = false;
  Restart();
  Wait(0.2f);
  // Looks first at 0.2 seconds and then every 0.4, with one more dot each time; after five it
  // begins again at one.
  for (const size_t dots : {1, 2, 3, 4, 5, 1}) {
    EXPECT_EQ(TextOf("LoadingText"), std::string(dots, '.') + "Loading" + std::string(dots, '.'));
    Wait(0.4f);
  }
  // More than five seconds have now passed without an answer, and the load scene still waits. A
  // failed reply is enough to let it go on.
  Wait(3);
  EXPECT_EQ(Stage::Current().SceneName(), "load");
  http.Last().reply = HttpReply{.error = "timed out"};
  AwaitMainScene();
  EXPECT_TRUE(IsShown("Loader"));
}

TEST_F(Starting, ALostTableStopsTheStartAndIsNamed) {
  Start();
  CreateFolder(DataFolder() / "damaged/Config");
  // A link to nothing: the table has an entry in the overlay, but it cannot be opened.
  std::filesystem::create_symlink("nowhere", DataFolder() / "damaged/Config/road_item.json");
  const ResourceOverlay damaged(DataFolder() / "damaged");
  ExpectError("road_item");
  Restart();
  Wait(5);
  EXPECT_THAT(TextOf("Failure/Cause"), HasSubstr("road_item"));
  EXPECT_FALSE(IsShown("LoadingText"));
}

TEST_F(Starting, WithoutALoaderTheMainSceneStopsAndLoadsFirst) {
  Start();
  LoadControl::nInstace->GetDestiny();
  // Both the loader and the tables are gone, so the main scene starts without anything it needs
  // and has to go back to the load scene by itself.
  ConfManager::Instance().Clear();
  Stage::Current().LoadScene("main");
  Step(kFrame);
  Step(kFrame);
  EXPECT_EQ(Stage::Current().SceneName(), "load");
  AwaitMainScene();
  EXPECT_EQ(TextOf("TopPanel/nameT"), "澄岚界");
}

TEST_F(Starting, AnUnreadableSaveIsToldOfAndKept) {
  Start();
  Quit();
  ReplaceFile(DataFolder() / "Datas/chief_0.txt", "not a save");
  ExpectError("chief_0");
  Launch();
  const std::string body = TextOf("OnePanel/Body");
  Tap("OnePanel/CloseBtn");
  NameTheWorld("新界");
  // The last line of the notice is the name of the kept file, so the text after the final line
  // break leads to it.
  EXPECT_EQ(ReadFile(DataFolder() / "Datas" / body.substr(body.rfind('\n') + 1)), "not a save");
  EXPECT_EQ(TextOf("TopPanel/nameT"), "新界");
}

// A version that is low, absent, not a number or too large for an int, and a save without its main
// part, all count as old and get the version notice instead of the one for damage.
TEST_F(Starting, AnOldSaveIsSetAsideOnlyOnceThePlayerHasBeenTold) {
  const std::function<void(JsonObject&)> olds[] = {
      [](JsonObject& root) { root["main"].as_object()["upVersion"] = 1; },
      [](JsonObject& root) { root["main"].as_object().erase("upVersion"); },
      [](JsonObject& root) { root["main"].as_object()["upVersion"] = "二"; },
      [](JsonObject& root) { root["main"].as_object()["upVersion"] = 1e30; },
      [](JsonObject& root) { root.erase("main"); },
  };
  for (const auto& old : olds) {
    const std::string stored = StoreSpoilt(old);
    Launch();
    EXPECT_EQ(TextOf("OnePanel/Title"), "版本提示");
    // While the notice is open the slot is untouched. Only closing it moves the file to its new
    // name.
    EXPECT_EQ(ReadFile(SlotFile()), stored);
    Tap("OnePanel/CloseBtn");
    AwaitMainScene();
    EXPECT_TRUE(IsShown("CreatNamePanel"));
    EXPECT_FALSE(FileExists(SlotFile()));
    EXPECT_EQ(ReadFile(SlotFile(".unreadable-1")), stored);
    RemoveFile(SlotFile(".unreadable-1"));
  }
}

// Each drops or replaces one thing, and the rest of the world plays on.
TEST_F(Starting, ASaveThatHadToBeMendedIsToldOfAndKeptAsItWas) {
  // Narrows a spoiler to the "main" object. The spoiler is captured by value because the returned
  // function outlives this call.
  const auto main = [](std::function<void(JsonObject&)> spoil) {
    return [spoil](JsonObject& root) { spoil(root["main"].as_object()); };
  };
  struct Case {
    std::function<void(JsonObject&)> spoil;
    std::function<void()> check;
  };
  // Loading adds a year, which is why a stored 700 is checked as 701. Where the year itself is
  // spoilt, the latest birth, 612, takes its place and becomes 613. A list of the wrong kind is
  // lost as a whole, while an overlong name is cut to eight characters.
  const Case cases[] = {
      {main([](JsonObject& world) { world["npcList"] = JsonArray{}; }), [] { EXPECT_EQ(world().npcList.size(), 0); }},
      {main([](JsonObject& world) { world["goods"] = "none"; }), [] { EXPECT_EQ(world().nTime, 701); }},
      {main([](JsonObject& world) { world["npcList"].as_object()["一〇一"] = JsonObject{}; }),
       [] { EXPECT_EQ(world().npcList.size(), 2); }},
      {main([](JsonObject& world) { world["wordExp"] = "many"; }), [] { EXPECT_EQ(world().wordExp, 0); }},
      {main([](JsonObject& world) { world["npcList"].as_object().begin()->value() = 5; }),
       [] { EXPECT_EQ(world().npcList.size(), 2); }},
      {[](JsonObject& root) { root["index"] = 3; }, [] { EXPECT_EQ(DataManager::Instance().Chief().index, 0); }},
      // A year that play never reaches becomes the latest that the world names.
      {main([](JsonObject& world) { world["nTime"] = 2147483647; }), [] { EXPECT_EQ(world().nTime, 613); }},
      {main([](JsonObject& world) { world["nTime"] = -5; }), [] { EXPECT_EQ(world().nTime, 613); }},
      {main([](JsonObject& world) { world["nTime"] = "三百"; }), [] { EXPECT_EQ(world().nTime, 613); }},
      // What the naming screen would have taken of it.
      {main([](JsonObject& world) { world["name"] = fmt::format("{:W<3000000}界", ""); }),
       [] { EXPECT_EQ(TextOf("TopPanel/nameT"), "WWWWWWWW"); }},
  };
  ExpectError("was damaged");
  for (const Case& one : cases) {
    const std::string stored = StoreSpoilt(one.spoil);
    Launch();
    EXPECT_EQ(TextOf("OnePanel/Title"), "存档损坏");
    EXPECT_EQ(TextOf("OnePanel/Body"),
              "存档有部分内容无法读取，已修复后继续\n\n原文件已保留为\nchief_0.unreadable-1.txt");
    Tap("OnePanel/CloseBtn");
    // The checks read the running world, so they must come before the next launch replaces it.
    one.check();
    // A second start before any save keeps no second copy.
    Launch();
    Tap("OnePanel/CloseBtn");
    // Once the mended world has been saved, the file is sound and the notice must not return.
    SaveAndRelaunch();
    EXPECT_FALSE(IsShown("OnePanel"));
    RunYears(1);
    EXPECT_EQ(ReadFile(SlotFile(".unreadable-1")), stored);
    EXPECT_FALSE(FileExists(SlotFile(".unreadable-2")));
    RemoveFile(SlotFile(".unreadable-1"));
  }
}

TEST_F(Starting, ClosingTheWindowSavesAsTheAutosaveDoesAndThenQuits) {
  Start();
  RunYears(5);
  Close();
  Launch();
  // The world begins in year 1, five years make 6, and loading the save adds one.
  EXPECT_EQ(world().nTime, 7);

  // With auto-save off, or a world that is not played, the window closes at once and the last save stays.
  world().Set_AM_Save();
  RunYears(5);
  Stage::Current().Close();
  EXPECT_TRUE(Stage::Current().IsQuitting());
  Launch();
  // The five unsaved years are lost: the save still holds year 6.
  EXPECT_EQ(world().nTime, 7);
  // The same call switches the autosave back on.
  world().Set_AM_Save();
  // An old version leaves the game at its notice, with no world being played, so closing must not
  // write to the file.
  Start([](D_Main& old) { old.upVersion = 1; });
  const std::optional<std::string> old = ReadFile(SlotFile());
  Stage::Current().Close();
  EXPECT_TRUE(Stage::Current().IsQuitting());
  EXPECT_EQ(ReadFile(SlotFile()), old);

  // A save that fails keeps the window open with its notice, and the next close ends the game.
  Start();
  RunYears(5);
  ExpectError("Cannot replace");
  ExpectError("The save has failed");
  // Fails the step that puts the finished file in place of the old one, for as long as this object
  // lives.
  const FileFault full([](FileStep step, const auto&) { return step == FileStep::Rename; });
  Stage::Current().Close();
  WaitUntil([] { return IsShown("OnePanel"); });
  EXPECT_EQ(TextOf("OnePanel/Title"), "保存失败");
  // Goes past the longest time a close may take, to show that the failed save has really called it
  // off and not just delayed it.
  Step(Stage::kLongestClose + 1);
  EXPECT_FALSE(Stage::Current().IsQuitting());
  Stage::Current().Close();
  EXPECT_TRUE(Stage::Current().IsQuitting());
}

TEST_F(Starting, WhatKilledWritesLeftBehindIsRemovedAtTheStart) {
  Start();
  Quit();
  // Gets the number of a process that is surely over. The child leaves by _exit, so it runs none
  // of the test's own cleanup, and waitpid frees the number, which a zombie would still hold.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const auto leave = [](const std::string& name) {
    ReplaceFile(DataFolder() / name, std::string(1000, 'x'));
    return DataFolder() / name;
  };
  // Run 1 was this process's number, and an old file's number has been given to another process since.
  const std::filesystem::path left[] = {leave(fmt::format("Datas/chief_0.txt.{}.tmp", gone)),
                                        leave(fmt::format("Datas/brief.txt.{}.tmp", getpid())),
                                        leave(fmt::format("preferences.json.{}.tmp", gone)), leave("Word.txt.1.tmp")};
  // Process 1 is always running, so its number alone would protect the file. Being an hour old is
  // what marks this one as left behind.
  std::filesystem::last_write_time(left[3], std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  // Another game on the same folder may be writing these at this moment.
  const std::filesystem::path kept[] = {leave("Datas/chief_0.txt.1.tmp"), leave("notes.1.tmpx")};
  Launch();
  for (const auto& path : left) EXPECT_FALSE(FileExists(path)) << path;
  for (const auto& path : kept) EXPECT_TRUE(FileExists(path)) << path;
  EXPECT_EQ(TextOf("TopPanel/nameT"), "澄岚界");
}

TEST_F(Starting, TheWorldWaitsForAProperNameAndShowsItPlain) {
  Launch();
  EXPECT_THAT(TextOf("nTxt"), testing::StartsWith("天"));
  EXPECT_FALSE(IsShown("mzPanel"));
  // Both names are refused with a notice of their own, and no year passes until one is accepted.
  NameTheWorld("");
  NameTheWorld("大傻逼");
  EXPECT_THAT(Toasts(), ElementsAre("名字不能为 空", "有敏感字: 傻逼"));
  EXPECT_FALSE(IsShown("MainPanel"));
  EXPECT_EQ(world().nTime, 0);
  NameTheWorld("<b>{0}界界界界");
  // Ten characters are cut to eight, and the tag and the braces are shown as typed and not
  // interpreted.
  EXPECT_EQ(TextOf("TopPanel/nameT"), "<b>{0}界界");
  RunYears(1);
  EXPECT_EQ(TextOf("TopPanel/timeT"), "1年");
}

TEST_F(Starting, TheNetworkErrorCanBeAnsweredDuringTheOpening) {
  FakeHttp http;
  http.only = [](const HttpRequest& request) { return request.url.ends_with("time.php"); };
  awaitsReplies = false;
  ExpectError("无法获得网络数据");
  ExpectError("解析错误");
  Launch();
  http.Last().reply = HttpReply{.error = "no route"};
  WaitUntil([] { return IsShown("OnePanel"); });
  Tap("OnePanel/CloseBtn");
  EXPECT_THAT(Toasts(), ElementsAre("网络重新链接中..."));
  // Closing the notice sends the request again. Time stays suspended until the world has its name.
  EXPECT_EQ(http.Count(), 2);
  EXPECT_TRUE(TimeManage::nInstace->suspend);
  NameTheWorld("新界");
  EXPECT_FALSE(TimeManage::nInstace->suspend);
}

// Restarts in two ways by turns: by loading the first scene directly, and through the component
// that the game adds to a node.
TEST_F(Starting, AHundredRestartsLeaveNothingBehindAndDoubleNothing) {
  Start();
  Stage& stage = Stage::Current();
  int nodes = 0;
  const size_t names = Tables().raceName.size();
  for (int restart = 0; restart < 100; ++restart) {
    if (restart % 2 == 0) {
      Restart();
    } else {
      stage.Root().AddChild("Restart").Add<ReatartScen>();
      // The component's restart takes some frames. Waiting for the load scene keeps
      // AwaitMainScene() from accepting the main scene that is about to go.
      WaitUntil([&] { return stage.SceneName() == "load"; });
    }
    // The same clouds every time.
    DecorChance().Seed(1);
    AwaitMainScene();
    // The measure is taken after the first restart, so the other 99 are compared with a restarted
    // game and not with a first start.
    if (restart == 0) nodes = CountNodes(stage.Root());
  }
  EXPECT_EQ(CountNodes(stage.Root()), nodes);
  EXPECT_EQ(Tables().raceName.size(), names);
  RunYears(1);
  // One year must still count as one; a second clock left running would add more.
  EXPECT_EQ(world().nTime, 2);
}

}  // namespace
}  // namespace quillon
