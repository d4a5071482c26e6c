/*
 * Saves and loads the world through files in a temporary data folder and checks what is left in
 * slot 0. The fixture makes one small world and a stage whose frames carry asynchronous saves
 * forward on a host behaviour; each reported outcome lands in a shared list. Many tests store a
 * world named "old", rename the one in play to "new", disturb the save or its file, and then learn
 * from the loaded name which world survived. The manager is one instance for the whole process, so
 * every test starts by resetting it.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "driver/temp_data_folder.h"
#include "engine/core/chance.h"
#include "engine/scene/stage.h"
#include "foundation/storage/game_files.h"
#include "foundation/storage/secret_tool.h"
#include "support/logged_errors.h"
#include "world/being/draws.h"
#include "world/record/d_main.h"
#include "world/save/data_manager.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class SaveFiles : public testing::Test {
 protected:
  SaveFiles() {
    ConfManager::Instance().Load();
    saves.RestarData();
    saves.World().InitData();
    saves.World().name = "old";
    D_Npc being;
    RandomProp(false, C_Enume::figureKind::后天生灵, being);
    saves.World().AddNpc(being);
  }

  // Returns while the save is still under way. The outcome reaches the list only through later
  // frames, so a test must step the stage before it looks there.
  void StartSave() {
    saves.AsyncSave(*host, [this](SaveOutcome outcome) { ends.push_back(outcome); });
  }
  // The default of 20 steps is 0.4 seconds of stage time, which the tests count on as enough for a
  // save to end.
  void Frames(int count = 20) {
    for (; count > 0; --count) stage->Step(0.02f);
  }
  // Leaves the world "old" on disk and the world "new" in play.
  void SaveAndMoveOn() {
    // The name is set again because a test's loop may come back here with either world loaded.
    saves.World().name = "old";
    ASSERT_EQ(saves.Save(), SaveOutcome::Saved);
    saves.World().name = "new";
  }
  // A successful load replaces the world in play, so afterwards the world is the stored one, not
  // the one that the test was changing.
  std::string StoredName() { return saves.LoadFile(0) ? saves.World().name : "nothing"; }

  static std::filesystem::path Slot() { return GameTool::FilePath("Datas/chief_0"); }
  static std::string Deciphered(std::string_view name) { return GameTool::LoadFile(name, DataManager::Key()).value(); }
  static std::string Enciphered(std::string_view text) { return SecretTool::RijndaelEncrypt(text, DataManager::Key()); }

  int CountFileSteps() {
    int count = 0;
    // The count is at least 1 when compared, so the answer is always false and no step fails. The
    // save therefore runs to its end and really writes its files.
    const FileFault counter([&](FileStep, const auto&) { return ++count < 0; });
    saves.Save();
    return count;
  }

  // Members end in reverse order: the stage goes while the list and the folder still exist, so a
  // save that finishes with it can still reach both.
  TempDataFolder folder;
  DataManager& saves = DataManager::Instance();
  std::vector<SaveOutcome> ends;
  std::unique_ptr<Stage> stage = std::make_unique<Stage>();
  Handle<Behaviour> host = &stage->Root().AddChild("Host").Add<Behaviour>();
};

TEST_F(SaveFiles, AFirstStartFindsNothingAtOnce) {
  bool ended = false;
  // With nothing stored, the callback runs before the call returns; no frame is stepped in
  // between.
  saves.AsyncLoad(*host, [&] { ended = true; });
  EXPECT_TRUE(ended);
  EXPECT_TRUE(FileExists(folder.Path() / "Datas"));
  EXPECT_EQ(saves.LoadFile(0).outcome, LoadOutcome::None);
  EXPECT_EQ(saves.World().name, "old");
}

TEST_F(SaveFiles, ASaveWritesBothFilesAndALoadGivesAFreshEqualWorld) {
  saves.World().isCleanMail = 3;
  StartSave();
  // The stored name is this one, so the world is turned into text in a later frame and not at the
  // call.
  saves.World().name = "调用后改名";
  Frames();
  EXPECT_THAT(ends, ElementsAre(SaveOutcome::Saved));
  EXPECT_EQ(Deciphered("Datas/brief"), R"({"briefs":{"0":{"index":-1}}})");
  const std::string first = Deciphered("Datas/chief_0");
  EXPECT_THAT(first, StartsWith(R"({"time":0,"event":{"uses":[]},"index":0,"main":{)"));

  // The old address is only compared, never followed: a load puts a new world in place, and
  // references into the former one do not outlive it.
  const D_Main* before = &saves.World();
  EXPECT_EQ(StoredName(), "调用后改名");
  EXPECT_NE(&saves.World(), before);
  saves.Save();
  EXPECT_EQ(Deciphered("Datas/chief_0"), first);

  saves.RestarData();
  saves.LoadBrief();
  EXPECT_TRUE(saves.GetBrief(0, false));
  EXPECT_FALSE(saves.GetBrief(5, false));
}

// The file claims index 7 but was read from slot 0. The next save must go back to slot 0, or the
// load would still find "old".
TEST_F(SaveFiles, AWorldIsSavedToTheSlotThatItCameFromWhateverItsFileSays) {
  saves.Save();
  ReplaceFile(Slot(), Enciphered(R"({"index": 7, "main": {"name": "old"}})"));
  ASSERT_EQ(StoredName(), "old");
  saves.World().name = "new";
  saves.Save();
  EXPECT_EQ(StoredName(), "new");
}

TEST_F(SaveFiles, WhicheverFileStepFailsTheOutcomeTellsWhichWorldIsStored) {
  ExpectError("Cannot");
  const int steps = CountFileSteps();
  for (int failing = 0; failing < steps; ++failing) {
    SaveAndMoveOn();
    {
      // Counts steps from 0 in each round: with failing = 2, the first two steps pass and the
      // third fails. The fault ends with the block, so the load below reads undisturbed.
      const FileFault fault([failing, step = 0](FileStep, const auto&) mutable { return step++ == failing; });
      StartSave();
      Frames();
    }
    ASSERT_EQ(std::ssize(ends), failing + 1);
    EXPECT_EQ(StoredName(), ends.back() == SaveOutcome::Saved ? "new" : "old") << failing;
  }
  EXPECT_EQ(ends.front(), SaveOutcome::Saved) << "the brief alone must not fail a save";
  EXPECT_EQ(ends.back(), SaveOutcome::Failed);
}

TEST_F(SaveFiles, AProcessKilledAtAnyFileStepLeavesTheOldWorld) {
  const int steps = CountFileSteps();
  for (int fatal = 0; fatal < steps; ++fatal) {
    SaveAndMoveOn();
    // Runs in the child process of the death test, so the parent lives on to inspect the files.
    // SIGKILL lets no destructor or handler tidy up. As "old" is expected even for the last step,
    // the new file may take the slot only after that step is announced.
    const auto saveAndDie = [&] {
      const FileFault fault(
          [fatal, step = 0](FileStep, const auto&) mutable { return step++ == fatal && raise(SIGKILL); });
      saves.Save();
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(StoredName(), "old") << fatal;
  }
}

TEST_F(SaveFiles, ASaveUnderWayIsFinishedWhenItsHostEndsInAnyFrame) {
  // From 0, where the host goes before the save has had a frame, to 7 frames into it.
  for (int frames = 0; frames < 8; ++frames) {
    SaveAndMoveOn();
    StartSave();
    Frames(frames);
    host->node().Destroy();
    Frames(2);  // the node goes at the end of one frame, and its routines in the next
    EXPECT_FALSE(saves.IsSaving());
    EXPECT_EQ(StoredName(), "new") << frames;
    // The handle's former target is destroyed, so the next round needs a new host.
    host = &stage->Root().AddChild("Host").Add<Behaviour>();
  }
}

TEST_F(SaveFiles, ASaveUnderWayIsFinishedWhenTheGameEnds) {
  StartSave();
  // Ending the stage must complete the file, but the callback is not called.
  stage = nullptr;
  EXPECT_TRUE(FileExists(Slot()));
  EXPECT_TRUE(ends.empty());
}

TEST_F(SaveFiles, OfTwoSavesFinishedTogetherTheLaterHolds) {
  StartSave();
  Frames(5);
  saves.World().name = "new";
  StartSave();
  // Completes both saves at once with the world as it is now, so the later rename is not stored.
  // The two outcomes are reported only in the frames that follow.
  EXPECT_EQ(saves.FinishSave(), SaveOutcome::Saved);
  saves.World().name = "too late";
  Frames();
  EXPECT_THAT(ends, ElementsAre(SaveOutcome::Saved, SaveOutcome::Saved));
  EXPECT_EQ(StoredName(), "new");
}

TEST_F(SaveFiles, ASaveUnderWayDoesNotUndoADeletionOrAReplacement) {
  SaveAndMoveOn();
  const std::string download = saves.StoredText(0).value();
  StartSave();
  // Brings the save under way before the deletion; the replacement further down meets one that has
  // had no frame yet.
  Frames(5);
  EXPECT_TRUE(saves.DelFile(0));
  Frames();
  EXPECT_EQ(StoredName(), "nothing");

  StartSave();
  EXPECT_TRUE(saves.ReplaceSlot(0, download));
  Frames();
  EXPECT_EQ(StoredName(), "old");
  EXPECT_THAT(ends, ElementsAre(SaveOutcome::Cancelled, SaveOutcome::Cancelled));
}

TEST_F(SaveFiles, EachUnreadableSaveIsKeptUnderANameOfItsOwn) {
  ExpectError("unreadable");
  SaveAndMoveOn();
  const std::string sound = saves.StoredText(0).value();
  // Empty text, plain text, a cipher cut to about half at a multiple of four (100 characters leave
  // 100 / 8 * 4 = 48), and two well-enciphered texts that hold an array and broken JSON.
  const std::string damaged[] = {"", "<html>", sound.substr(0, sound.size() / 8 * 4), Enciphered("[]"),
                                 Enciphered("{")};
  std::vector<std::string> names;
  for (const std::string& stored : damaged) {
    EXPECT_FALSE(DataManager::IsLoadable(stored));
    ReplaceFile(Slot(), stored);
    const LoadResult result = saves.LoadFile(0);
    EXPECT_EQ(result.outcome, LoadOutcome::Unreadable);
    names.push_back(result.keptAs);
  }
  EXPECT_EQ(saves.World().name, "new");
  // The damaged texts all differ, so a name used twice would show the wrong content here.
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(ReadFile(Slot().replace_filename(names[i])), damaged[i]);
}

TEST_F(SaveFiles, AnUnreadableSaveThatCannotBeMovedIsNotOverwritten) {
  ExpectError("unreadable");
  SaveAndMoveOn();
  ReplaceFile(Slot(), "damaged");
  {
    // Fails only steps on paths with "unreadable" in them, so moving the damaged file aside fails
    // while other file work goes on. The save must then refuse; once the fault is gone, it moves
    // the file first and succeeds.
    const FileFault fault(
        [](FileStep, const auto& path) { return path.string().find("unreadable") != std::string::npos; });
    EXPECT_EQ(saves.LoadFile(0).keptAs, "");
    ExpectError("The save has failed");
    EXPECT_EQ(saves.Save(), SaveOutcome::Failed);
  }
  EXPECT_EQ(saves.Save(), SaveOutcome::Saved);
  EXPECT_EQ(ReadFile(GameTool::FilePath("Datas/chief_0.unreadable-1")), "damaged");
}

TEST_F(SaveFiles, AnUnreadableBriefCountsAsNone) {
  SaveAndMoveOn();
  for (const std::string& stored : {std::string("damaged"), Enciphered("[]")}) {
    saves.RestarData();
    ReplaceFile(GameTool::FilePath("Datas/brief"), stored);
    int ended = 0;
    saves.AsyncLoad(*host, [&] { ++ended; });
    Frames();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(saves.briefs.empty());
  }
}

TEST_F(SaveFiles, CheckingATextLeavesTheWorldInPlayAndItsChanceAlone) {
  SaveAndMoveOn();
  // A copy of the generator. Its next draw equals the real one's only if the checks between took
  // no draws.
  Chance untouched = RulesChance();
  EXPECT_TRUE(DataManager::IsLoadable(saves.StoredText(0).value()));
  EXPECT_FALSE(DataManager::IsLoadable(Enciphered("{}")));
  EXPECT_FALSE(DataManager::IsLoadable(Enciphered(R"({"main": {"upVersion": 1}})")));
  EXPECT_EQ(World().name, "new");
  EXPECT_EQ(RulesChance().Below(1'000'000), untouched.Below(1'000'000));
}

}  // namespace
}  // namespace quillon
