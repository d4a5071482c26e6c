/*
 * Hands the two cloud effects and the planet's lighting to the given registry in a single call.
 */
#include "services/effects/effects.h"

#include "engine/scene/registry.h"
#include "services/effects/clouds_generator.h"
#include "services/effects/clouds_volume.h"
#include "services/effects/light_source.h"

namespace quillon {

void RegisterEffects(Registry& registry) { registry.Add<CloudsGenerator, CloudsVolume, LightSource>(); }

}  // namespace quillon
