// The loader: it starts the four loads of the first scene, and hands over to the main scene when the three that the
// game cannot do without have ended. It lives on there, as the host of whatever is still loading.
#pragma once

#include "engine/scene/node.h"

namespace quillon {

class Text;

class LoadControl : public Behaviour {
 public:
  static inline Handle<LoadControl> nInstace;

  void OnLoadEnd();
  // Destroys the loader, with everything that still runs on it.
  void GetDestiny() { node().Destroy(); }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static constexpr int load_total = 3;

  void ShowLoading();
  void ShowFailure(const std::string& cause);

  Handle<Text> LoadingText;
  Handle<Node> failure_;  // tells why the game cannot start
  int load_count = 0;
  int show_index = 0;  // of the dots
};

}  // namespace quillon
