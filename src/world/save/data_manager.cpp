/*
 * Writes each world to the file of its slot, keeps the briefs in a file of their own, and reads
 * both back. The work is cut into routines that wait for the next frame between heavy steps, and
 * the immediate operations run the same routines to their end at once. Open saves stand in saves_
 * and read the world in `chief`, so they are finished before that world is replaced or reset, and
 * cancelled once their slot's file has been replaced, deleted or moved aside. unreadable_ marks
 * slots whose file must be moved aside before anything is written there.
 */
#include "world/save/data_manager.h"

#include <boost/json/monotonic_resource.hpp>

#include "engine/core/chance.h"
#include "engine/platform/files.h"
#include "engine/scene/behaviour.h"
#include "foundation/codec/archive.h"
#include "foundation/settings.h"
#include "foundation/storage/game_files.h"
#include "foundation/storage/secret_tool.h"
#include "foundation/tables/c_enume.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

constexpr std::string_view kFolder = "Datas";
constexpr std::string_view kBriefFile = "Datas/brief";

std::string SlotFile(int slot) { return fmt::format("{}/chief_{}", kFolder, slot); }

// For slot 0 and number 1 this is Datas/chief_0.unreadable-1.
std::filesystem::path KeptFile(int slot, int number) {
  return GameTool::FilePath(fmt::format("{}.unreadable-{}", SlotFile(slot), number));
}

// A world's tree has a million nodes; from an arena they cost a pointer bump each and are freed together.
JsonStorage Arena() { return boost::json::make_shared_resource<boost::json::monotonic_resource>(); }

JsonObject ParseObject(std::string_view text) {
  std::optional<JsonValue> tree = ParseJson(text, Arena());
  if (!tree || !tree->is_object()) Fail("A stored file holds no JSON object");
  // The object shares ownership of the arena, so it stays valid after `tree` is gone.
  return std::move(tree->get_object());
}

// The root is handed over only once it has been read whole. If reading throws, the caller's
// present world is untouched.
std::unique_ptr<ChiefData> ReadRoot(const JsonObject& tree) {
  auto root = std::make_unique<ChiefData>();
  root->Init(tree);
  return root;
}

// The immediate operations are the stepwise ones without the waiting.
void RunAtOnce(Routine& routine) {
  while (!routine.Done()) routine.Advance(0);
}

void RunAtOnce(Routine&& routine) { RunAtOnce(routine); }

}  // namespace

void BriefData::Keys(Archive& archive) { archive.Keep("index", index); }

// The manager owns a save's steps, so that it can finish or cancel them; the host's routine only sets their pace.
struct DataManager::SaveJob {
  SaveOutcome outcome = SaveOutcome::Cancelled;  // until its last step says otherwise
  // The steps hold a reference to `outcome`. Declared after it, they are destroyed before it.
  Routine steps;
};

// Lives in the host's routine, and so notices when that is dropped with its save unfinished.
class DataManager::SaveTicket {
 public:
  explicit SaveTicket(DataManager& manager) : job(manager.BeginSave()), manager_(manager) {}
  // A copy would finish the save a second time when it is dropped.
  SaveTicket(const SaveTicket&) = delete;
  SaveTicket& operator=(const SaveTicket&) = delete;
  ~SaveTicket() {
    // Guard keeps an exception from leaving the destructor.
    if (!job->steps.Done()) Guard([this] { manager_.FinishSave(); });
  }

  const std::shared_ptr<SaveJob> job;

 private:
  DataManager& manager_;
};

DataManager::DataManager() {
  if (HasDataFolder()) Guard([] { GameTool::AddFolder(kFolder); });
  // Gives `chief` its first root, which the other operations use without a check.
  RestarData();
}

// The steps reach into the manager and its world, so they are dropped while both still exist.
DataManager::~DataManager() { CancelSave(); }

const std::string& DataManager::Key() { return Settings::Current().saveKey; }

void DataManager::RemoveLeftovers() {
  // The qualified name is needed, since this member hides the free function of the same name.
  for (const std::filesystem::path& folder : {DataFolder(), DataFolder() / kFolder}) quillon::RemoveLeftovers(folder);
}

void DataManager::RestarData() {
  FinishSave();
  chief = std::make_unique<ChiefData>();
  briefs.clear();
}

BriefData* DataManager::GetBrief(int slot, bool create) {
  // With `create`, a slot without a brief gets an empty one; without it, the answer is null.
  return create || briefs.contains(slot) ? &briefs[slot] : nullptr;
}

void DataManager::AsyncLoad(Behaviour& host, std::function<void()> onEnd) {
  host.StartRoutine(LoadBriefSteps(std::move(onEnd)));
}

void DataManager::LoadBrief() { RunAtOnce(LoadBriefSteps({})); }

Routine DataManager::LoadBriefSteps(std::function<void()> onEnd) {
  Guard([] { GameTool::AddFolder(kFolder); });
  try {
    // Without a file the briefs stay as they are. An exception is only logged, and `onEnd` is
    // called in every case.
    if (const std::optional<std::string> text = GameTool::LoadFile(kBriefFile, Key())) {
      co_await NextFrame();
      const JsonObject tree = ParseObject(*text);
      co_await NextFrame();
      GameTool::Decode(
          tree, "briefs", [] { return BriefData(); }, briefs);
      co_await NextFrame();
    }
  } catch (const std::exception& error) {
    LogInfo("The brief counts as none: {}", error.what());
  }
  if (onEnd) onEnd();
}

LoadResult DataManager::LoadFile(int slot) {
  LoadResult result;
  RunAtOnce(LoadSteps(slot, [&result](const LoadResult& ended) { result = ended; }));
  return result;
}

void DataManager::AsyncLoadFile(Behaviour& host, int slot, std::function<void(const LoadResult&)> onEnd) {
  host.StartRoutine(LoadSteps(slot, std::move(onEnd)));
}

Routine DataManager::LoadSteps(int slot, std::function<void(const LoadResult&)> onEnd) {
  // An open save may belong to this very slot, and its progress has to be in the file before that
  // is read.
  FinishSave();
  unreadable_.erase(slot);
  LoadResult result;
  try {
    if (const std::optional<std::string> text = GameTool::LoadFile(SlotFile(slot), Key())) {
      co_await NextFrame();
      const JsonObject tree = ParseObject(*text);
      co_await NextFrame();
      // Frames have passed since the first call, and a save begun in them would still be reading
      // the world that is replaced below.
      FinishSave();
      // The count runs on across loads, so only its growth from here on tells whether this world
      // was mended.
      const int mends = DataTool::Mends();
      chief = ReadRoot(tree);
      // Under another number, every later save would go to a file that is never loaded.
      if (chief->index != slot) DataTool::NoteMend();
      chief->index = slot;
      result.outcome = LoadOutcome::Loaded;
      // A world of another version is not played, and is moved aside whole once the player has been told.
      if (DataTool::Mends() != mends && chief->dMain->upVersion >= C_Enume::version) {
        LogError("The save in slot {} was damaged, and is played on as far as it could be read", slot);
        result.mended = true;
        // The mark is set before the copy is tried, and KeepCopy clears it on success. If the copy
        // fails, the mark stays and PrepareSlot moves the file aside before the next write.
        unreadable_.insert(slot);
        Guard([&] { result.keptAs = KeepCopy(slot); });
      }
    }
  } catch (const std::exception& error) {
    LogError("The save in slot {} is unreadable: {}", slot, error.what());
    result.outcome = LoadOutcome::Unreadable;
    unreadable_.insert(slot);
    Guard([&] { result.keptAs = SetAside(slot); });
  }
  if (onEnd) onEnd(result);
}

std::string DataManager::SetAside(int slot) {
  std::filesystem::path kept;
  // Takes the first free number: with 1 and 2 in use, the file becomes number 3.
  for (int number = 1; kept.empty() || FileExists(kept); ++number) kept = KeptFile(slot, number);
  if (const auto path = GameTool::FilePath(SlotFile(slot)); FileExists(path)) RenameFile(path, kept);
  // Reached only when the renaming has not thrown, so a failed attempt leaves the slot marked.
  unreadable_.erase(slot);
  return kept.filename().string();
}

// The copy may be there already, from a start that did not save.
std::string DataManager::KeepCopy(int slot) {
  const std::optional<std::string> stored = ReadFile(GameTool::FilePath(SlotFile(slot)));
  if (!stored) Fail("The save in slot {} has gone", slot);
  // Unlike SetAside, this leaves the save in place. A number is passed over only if its file holds
  // something else: if 1 differs and 2 is equal, nothing is written and 2 is the answer.
  for (int number = 1;; ++number) {
    const std::filesystem::path kept = KeptFile(slot, number);
    const std::optional<std::string> there = ReadFile(kept);
    if (!there) ReplaceFile(kept, *stored);
    if (!there || there == stored) {
      unreadable_.erase(slot);
      return kept.filename().string();
    }
  }
}

void DataManager::PrepareSlot(int slot) {
  GameTool::AddFolder(kFolder);
  if (unreadable_.contains(slot)) SetAside(slot);
}

bool DataManager::SaveBrief() {
  return Guard([this] { RunAtOnce(SaveBriefSteps()); });
}

Routine DataManager::SaveBriefSteps() {
  JsonObject tree;
  GameTool::Encode(tree, "briefs", briefs);
  // The briefs are already encoded, so changes to them during the wait do not reach this text.
  co_await NextFrame();
  const std::string text = WriteJson(tree);
  co_await NextFrame();
  GameTool::AddFolder(kFolder);
  GameTool::SaveFile(kBriefFile, Key(), text);
  co_await NextFrame();
}

Routine DataManager::SaveSteps(SaveOutcome& outcome) {
  // Taken once, so that every later step writes to the slot with which the save began.
  const int slot = chief->index;
  GetBrief(slot, true);
  // The world is worth saving even when its brief cannot be written.
  Routine brief = SaveBriefSteps();
  while (!brief.Done()) {
    // An exception from the brief ends here and does not reach the steps that save the world.
    Guard([&brief] { brief.Advance(0); });
    co_await NextFrame();
  }

  try {
    std::string text;
    {
      // The world is packed without a wait in between, so the tree shows a single moment of play.
      // The inner block frees the tree before the text is encrypted and written.
      const JsonValue tree = chief->Pack(Arena());
      co_await NextFrame();
      text = WriteJson(tree);
    }
    co_await NextFrame();
    PrepareSlot(slot);
    GameTool::SaveFile(SlotFile(slot), Key(), text);
    outcome = SaveOutcome::Saved;
  } catch (const std::exception& error) {
    LogError("The save has failed: {}", error.what());
    outcome = SaveOutcome::Failed;
  }
}

std::shared_ptr<DataManager::SaveJob> DataManager::BeginSave() {
  // Shared, because the list and the ticket both hold the job, and on the heap, because its steps
  // refer to `outcome` by address.
  auto job = std::make_shared<SaveJob>();
  job->steps = SaveSteps(job->outcome);
  saves_.push_back(job);
  return job;
}

Routine DataManager::FollowSave(SaveCallback onEnd) {
  const SaveTicket ticket(*this);
  while (!ticket.job->steps.Done()) {
    ticket.job->steps.Advance(0);
    // A finished job leaves the list at once, while the ticket keeps it alive for its outcome.
    // FinishSave may also have run the steps to their end between two frames, which ends this loop
    // as well.
    if (ticket.job->steps.Done()) saves_.remove(ticket.job);
    co_await NextFrame();
  }
  if (onEnd) onEnd(ticket.job->outcome);
}

void DataManager::AsyncSave(Behaviour& host, SaveCallback onEnd) { host.StartRoutine(FollowSave(std::move(onEnd))); }

SaveOutcome DataManager::Save() {
  BeginSave();
  // The new job stands last in the list, so the outcome returned is its own, after any earlier
  // saves have ended.
  return FinishSave();
}

SaveOutcome DataManager::FinishSave() {
  SaveOutcome last = SaveOutcome::Saved;
  // The list is emptied before the first job runs, so no job is taken up twice. With no save open,
  // the answer is Saved.
  for (const std::shared_ptr<SaveJob>& job : std::exchange(saves_, {})) {
    RunAtOnce(job->steps);
    last = job->outcome;
  }
  return last;
}

void DataManager::CancelSave() {
  // Dropping the steps leaves `outcome` at Cancelled, which a ticket can still read.
  for (const std::shared_ptr<SaveJob>& job : std::exchange(saves_, {})) job->steps = {};
}

void DataManager::AsyncCreate(Behaviour& host, int slot, SaveCallback onEnd) {
  // Create resets the world in place, so an open save must have packed it first.
  FinishSave();
  chief->Create({{"index", slot}});
  AsyncSave(host, std::move(onEnd));
}

SaveOutcome DataManager::Create(int slot) {
  FinishSave();
  chief->Create({{"index", slot}});
  return Save();
}

std::optional<std::string> DataManager::StoredText(int slot) {
  FinishSave();
  std::optional<std::string> text;
  // The text is returned as it lies in the file, still encrypted, which is the form that
  // IsLoadable and ReplaceSlot take.
  Guard([&] { text = ReadFile(GameTool::FilePath(SlotFile(slot))); });
  return text;
}

bool DataManager::IsLoadable(std::string_view storedText) {
  // Making a being draws its picture, and a mere check must leave the world's future alone.
  const Chance chance = RulesChance();
  bool loadable = false;
  try {
    const std::optional<std::string> text = SecretTool::RijndaelDecrypt(storedText, Key());
    const std::unique_ptr<ChiefData> root = text ? ReadRoot(ParseObject(*text)) : nullptr;
    // A root that names another slot would be saved there, and the game would never read its progress again.
    loadable = root && root->index == 0 && root->dMain->upVersion >= C_Enume::version;
  } catch (const std::exception& error) {
    LogInfo("The text holds no world: {}", error.what());
  }
  // The trial world is gone by now, and whatever it drew is undone here, after a failure too.
  RulesChance() = chance;
  return loadable;
}

bool DataManager::ReplaceSlot(int slot, std::string_view storedText) {
  const bool replaced = Guard([&] {
    PrepareSlot(slot);
    ReplaceFile(GameTool::FilePath(SlotFile(slot)), storedText);
  });
  // An open save would write the present world over the new text. After a failure the old file
  // still counts, and the save goes on.
  if (replaced) CancelSave();
  return replaced;
}

bool DataManager::DelFile(int slot) {
  const bool deleted = Guard([&] {
    // A file marked unreadable is kept under another name instead of being deleted.
    if (unreadable_.contains(slot)) SetAside(slot);
    GameTool::DelFile(SlotFile(slot));
  });
  if (deleted) CancelSave();
  return deleted;
}

bool DataManager::KeepAside(int slot) {
  const bool kept = Guard([&] { SetAside(slot); });
  // Otherwise an open save would fill the slot again that has just been cleared.
  if (kept) CancelSave();
  return kept;
}

}  // namespace quillon
