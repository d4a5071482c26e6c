// The start-up controller. It builds the dispatcher, counts the start and asks for the user agreement; the
// anti-addiction check and the rating prompt wait for the player's acceptance.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace quillon {

class SdkControl : public Behaviour {
 public:
  SdkControl();

  static inline Handle<SdkControl> Instance;

  void Describe(Fields& fields) override;
  // Prompts for a rating on the third start.
  static void CheckCmnt();

  std::string ChnlAsset = "channels.json";  // the resource that names each channel's handlers
  std::string PrivacyUrl;
  std::string ServiceUrl;

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

}  // namespace quillon
