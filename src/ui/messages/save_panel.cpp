/*
 * Two events must pass before the mark goes, the end of the timer and the end of the save; both
 * call HideMarkWhenDone, and the later one hides it.
 */
#include "ui/messages/save_panel.h"

#include "engine/scene/fields.h"
#include "ui/messages/tips_panel.h"
#include "world/save/data_manager.h"

namespace quillon {

void SavePanel::Describe(Fields& fields) { fields.Reference("animal", animal); }

void SavePanel::Save(std::function<void(SaveOutcome)> onEnd) {
  animal->SetActive(true);
  markHeld = true;
  // A Save begun while the mark is held starts the second anew; the older timer would otherwise
  // clear markHeld too early.
  if (markTimer != 0) StopRoutine(markTimer);
  markTimer = CallAfter(kMarkSeconds, [this] {
    markTimer = 0;
    markHeld = false;
    HideMarkWhenDone();
  });
  DataManager::Instance().AsyncSave(*this, [this, onEnd = std::move(onEnd)](SaveOutcome outcome) {
    HideMarkWhenDone();
    if (outcome == SaveOutcome::Failed)
      ShowNotice("保存失败", "存档未能写入，上一次的存档仍然完好。\n请检查存储空间后再次保存。");
    if (onEnd) onEnd(outcome);
  });
}

void SavePanel::HideMarkWhenDone() {
  if (!markHeld && !DataManager::Instance().IsSaving()) animal->SetActive(false);
}

}  // namespace quillon
