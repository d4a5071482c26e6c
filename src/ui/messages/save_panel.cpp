#include "ui/messages/save_panel.h"

#include "engine/scene/fields.h"
#include "ui/messages/tips_panel.h"
#include "world/save/data_manager.h"

namespace quillon {

void SavePanel::Describe(Fields& fields) { fields.Reference("animal", animal); }

void SavePanel::Save() {
  animal->SetActive(true);
  DataManager::Instance().AsyncSave(*this, [this](SaveOutcome outcome) {
    animal->SetActive(DataManager::Instance().IsSaving());
    if (outcome == SaveOutcome::Failed)
      ShowNotice("保存失败", "存档未能写入，上一次的存档仍然完好。\n请检查存储空间后再次保存。");
  });
}

}  // namespace quillon
