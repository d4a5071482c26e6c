/*
 * Publishes the wind settings as shader globals in each frame, so a field changed during play
 * takes effect without a further call. One table drives both the scene attributes and the
 * uniforms, which keeps the two lists alike.
 */
#include "ui/components/environment_manager.h"

#include "engine/render/material.h"
#include "engine/scene/fields.h"

namespace quillon {
namespace {

// Ties one float field to its name in scene files and its name in shaders, which may differ:
// `burstsPower` is read by shaders as "WindBurstsPower".
struct WindValue {
  const char* attribute;
  const char* uniform;
  float EnvironmentManager::*field;
};

// A new float setting needs a field and a row here. `showWind` stays outside because it is a bool
// and sets a shader keyword.
constexpr WindValue kWindValues[] = {
    {"baseWindPower", "WindPower", &EnvironmentManager::baseWindPower},
    {"baseWindSpeed", "WindSpeed", &EnvironmentManager::baseWindSpeed},
    {"burstsPower", "WindBurstsPower", &EnvironmentManager::burstsPower},
    {"burstsSpeed", "WindBurstsSpeed", &EnvironmentManager::burstsSpeed},
    {"burstsScale", "WindBurstsScale", &EnvironmentManager::burstsScale},
    {"microPower", "MicroPower", &EnvironmentManager::microPower},
    {"microSpeed", "MicroSpeed", &EnvironmentManager::microSpeed},
    {"microFrequency", "MicroFrequency", &EnvironmentManager::microFrequency},
    {"renderDistance", "GrassRenderDist", &EnvironmentManager::renderDistance},
};

}  // namespace

void EnvironmentManager::Describe(Fields& fields) {
  for (const WindValue& value : kWindValues) fields.Value(value.attribute, this->*value.field);
  fields.Value("showWind", showWind);
}

void EnvironmentManager::OnFrame(float /*seconds*/) {
  ShaderGlobals& globals = ShaderGlobals::Get();
  for (const WindValue& value : kWindValues) globals.values[value.uniform] = this->*value.field;
  globals.SetKeyword("_WINDDEBUGVIEW_ON", showWind);
}

}  // namespace quillon
