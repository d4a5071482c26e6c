/*
 * Hands the registry the behaviour types of the animation headers included here; a new one needs
 * an entry before scene files can name it. The helpers of panel_tweens.h are not behaviours, so
 * they have none.
 */
#include "ui/animation/animations.h"

#include "engine/scene/registry.h"
#include "ui/animation/animal_close.h"
#include "ui/animation/animal_item.h"
#include "ui/animation/animal_panel.h"
#include "ui/animation/animal_text.h"
#include "ui/animation/frame_anima.h"
#include "ui/animation/keyframes.h"
#include "ui/animation/pulses.h"
#include "ui/animation/spins.h"
#include "ui/animation/text_effects.h"
#include "ui/animation/ui_scaling.h"

namespace quillon {

void RegisterAnimations(Registry& registry) {
  registry.Add<AnimalClose, AnimalItem, AnimalPanel, AnimalText, Keyframes>();
  registry.Add<AngleAnimal, RotateSimple, angleT, AnimalColor, AnimalScale, ScaleAnimate>();
  registry.Add<FrameAnima, UIScaling, TextFloat, TextRoll, TextWrite>();
}

}  // namespace quillon
