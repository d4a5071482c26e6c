// Owns the save root for the whole run, and keeps it in "Datas/chief_<slot>.txt". The world in play is
// `DataManager::Instance().World()`; a load or RestarData replaces it, so keep no reference across those.
// No file operation here throws or speaks to the player: it logs the cause and returns how it ended.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "foundation/base/single_object.h"
#include "world/save/chief_data.h"

namespace quillon {

class Behaviour;

// What is known of a slot without opening it.
class BriefData : public SaveData {
 public:
  int Index() const { return index; }

 private:
  void Keys(Archive& archive) override;

  int index = -1;
};

enum class LoadOutcome { Loaded, None, Unreadable };

struct LoadResult {
  explicit operator bool() const { return outcome == LoadOutcome::Loaded; }

  LoadOutcome outcome = LoadOutcome::None;
  // Loaded, but something of it had to be dropped or replaced; a copy of the file as it was is kept.
  bool mended = false;
  // The file name that an unreadable save now has, or that the copy of a mended one has. Empty when it could not be
  // moved or copied: the file then stays where it is, and no save can overwrite it.
  std::string keptAs;
};

enum class SaveOutcome { Saved, Failed, Cancelled };

class DataManager : public SingleObject<DataManager> {
 public:
  using SaveCallback = std::function<void(SaveOutcome)>;

  DataManager();
  ~DataManager();

  static const std::string& Key();
  // Removes what the writes of earlier runs, killed half-way, left in the data folder and the save folder.
  static void RemoveLeftovers();
  ChiefData& Chief() const { return *chief; }
  D_Main& World() const { return *chief->dMain; }

  // A new, empty world and no briefs.
  void RestarData();

  // Reads the briefs; an unreadable file counts as none. `onEnd` is always called, once.
  void AsyncLoad(Behaviour& host, std::function<void()> onEnd);
  void LoadBrief();
  bool SaveBrief();
  BriefData* GetBrief(int slot, bool create);

  // Loads into a fresh root. The world in play changes only when the outcome is Loaded.
  LoadResult LoadFile(int slot);
  void AsyncLoadFile(Behaviour& host, int slot, std::function<void(const LoadResult&)> onEnd);

  // One step a frame, and then `onEnd`, however the save ended. The old file stays whole until the new one is on
  // disk. When the host ends first (a change of scene, the end of the stage), the rest is done there and then.
  void AsyncSave(Behaviour& host, SaveCallback onEnd);
  SaveOutcome Save();
  bool IsSaving() const { return !saves_.empty(); }
  // Each ends the saves under way at once; their callbacks follow in the next frame. Saved when there were none.
  SaveOutcome FinishSave();
  void CancelSave();

  // Moves the root to `slot`, starts its calendar and events afresh, and saves.
  void AsyncCreate(Behaviour& host, int slot, SaveCallback onEnd);
  SaveOutcome Create(int slot);

  // The file as it is stored, for the cloud; nothing when it is missing or cannot be read. Finishes a save first.
  std::optional<std::string> StoredText(int slot);
  // Whether such a text holds a world that this version plays. Changes nothing.
  static bool IsLoadable(std::string_view storedText);
  // These two cancel a save under way. When they fail they return false, and file and save are left as they were.
  bool ReplaceSlot(int slot, std::string_view storedText);
  bool DelFile(int slot);
  // Moves the file out of the way as an unreadable one is moved, for a world that this version does not play.
  bool KeepAside(int slot);

  std::unique_ptr<ChiefData> chief;  // never null
  std::map<int, BriefData> briefs;

 private:
  struct SaveJob;
  class SaveTicket;

  Routine LoadBriefSteps(std::function<void()> onEnd);
  Routine LoadSteps(int slot, std::function<void(const LoadResult&)> onEnd);
  std::string SetAside(int slot);
  std::string KeepCopy(int slot);
  void PrepareSlot(int slot);

  Routine SaveBriefSteps();
  Routine SaveSteps(SaveOutcome& outcome);
  std::shared_ptr<SaveJob> BeginSave();
  Routine FollowSave(SaveCallback onEnd);

  std::list<std::shared_ptr<SaveJob>> saves_;  // oldest first
  std::set<int> unreadable_;                   // slots whose unreadable or mended file is still in its only place
};

}  // namespace quillon
