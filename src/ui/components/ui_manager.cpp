/*
 * Passes each text request on to the effect component bound in the scene file, and leaves panel
 * scaling to the shared tweens. The scaling calls are static and need no instance, while the text
 * calls need their references bound.
 */
#include "ui/components/ui_manager.h"

#include "engine/scene/fields.h"
#include "ui/animation/panel_tweens.h"

namespace quillon {
namespace {

// Panels grow from this scale and shrink back to it, so they start at 30% of full size.
constexpr Vec3 kShrunk{0.3f};

}  // namespace

void UIManager::ShowTextFloat(const std::string& text) {
  if (!text.empty()) textFloat_->Show(text);
}

void UIManager::ShowTextWrite(const std::string& text, std::function<void()> callback) {
  textWrite_->Show(text, std::move(callback));
}

void UIManager::ShowTextRoll(std::string text) { textRoll_->Show(std::move(text)); }

void UIManager::ShowPanelScale(Node& panel, float seconds) { GrowIn(panel, kShrunk, Vec3(1), seconds); }

void UIManager::HidePanelScale(Node& panel, float seconds) { ShrinkOut(panel, kShrunk, seconds); }

void UIManager::Describe(Fields& fields) {
  fields.Reference("TextFloat", textFloat_);
  fields.Reference("TextWrite", textWrite_);
  fields.Reference("TextRoll", textRoll_);
}

}  // namespace quillon
