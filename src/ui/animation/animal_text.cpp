/*
 * Show restarts one reusable float: it fits the form to the text, puts it back at its origin,
 * stops the earlier tween and hides the node when the new one ends.
 */
#include "ui/animation/animal_text.h"

#include "engine/scene/fields.h"
#include "engine/scene/tween.h"
#include "engine/widgets/text.h"

namespace quillon {
namespace {

constexpr float kMargin = 40;
constexpr float kRiseSeconds = 2;

}  // namespace

void AnimalText::Show(const std::string& info) {
  node().SetActive(true);
  auto& text = form->Get<Text>();
  text.SetText(info);
  form->SetWidth(text.PreferredWidth().value_or(0) + kMargin);
  form->scale = Vec3(1);
  form->position = form->rotation = Vec3(0);
  // The end of an earlier rise would hide this text half way.
  KillTweens(*form);
  // Up is negative y, so the default rise of 150 ends at -150.
  TweenMove(*form, {0, -rise, 0}, kRiseSeconds).Tag(form->Name()).OnComplete([self = Handle(&node())] {
    self->SetActive(false);
  });
}

void AnimalText::Describe(Fields& fields) {
  fields.Reference("form", form);
  fields.Value("rise", rise);
}

}  // namespace quillon
