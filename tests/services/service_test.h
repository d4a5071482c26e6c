// A stage with one behaviour to host requests, in a fresh data folder and with the default settings.
#pragma once

#include <gmock/gmock.h>

#include "driver/temp_data_folder.h"
#include "engine/platform/http.h"
#include "engine/scene/stage.h"
#include "foundation/settings.h"
#include "services/services.h"
#include "support/logged_errors.h"

namespace quillon {

class ServiceTest : public testing::Test {
 protected:
  ServiceTest() { RegisterServiceBehaviours(stage.registry); }
  ~ServiceTest() override { Settings::Current() = {}; }

  void Frame() { stage.Step(0.25f); }
  // Lets every real request reach its handler.
  void Settle() {
    ASSERT_TRUE(WaitForHttp());
    Frame();
  }
  template <class T>
  T& Place() {
    return stage.Root().AddChild("Placed").Add<T>();
  }

  TempDataFolder folder;
  Stage stage;
  Behaviour& host = Place<Behaviour>();
};

}  // namespace quillon
