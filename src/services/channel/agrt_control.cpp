/*
 * Gives way to the game's next step once the user agreement stands: at once when the preference
 * already holds 1, otherwise after the panel has called back.
 */
#include "services/channel/agrt_control.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/node.h"

namespace quillon {

void AgrtControl::Init(std::function<void()> agree, std::string privacy_url, std::string service_url) {
  _agree_call = std::move(agree);
  if (Preferences::GetInt(_save_key) == 1) return Accept();
  if (!showPanel) Fail("Nothing is connected that could show the user agreement");
  const auto accept = [self = Handle<AgrtControl>(this)] { self->Accept(); };
  _agrt_obj = &showPanel({std::move(privacy_url), std::move(service_url), accept});
}

void AgrtControl::Accept() {
  if (_agrt_obj) _agrt_obj->Destroy();
  Preferences::SetInt(_save_key, 1);
  // Emptied before it is called, so a second acceptance runs nothing.
  if (const auto call = std::exchange(_agree_call, nullptr)) call();
}

}  // namespace quillon
