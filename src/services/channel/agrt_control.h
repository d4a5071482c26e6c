// The user agreement: asked for on every start until it has been accepted, and never after.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"

namespace quillon {

class AgrtControl : public Behaviour {
 public:
  static constexpr std::string_view _save_key = "Agreement";  // the preference; 1 once accepted

  struct Question {
    std::string privacyUrl;
    std::string serviceUrl;
    std::function<void()> accept;  // also destroys the panel
  };

  // Builds the panel, which stands on a higher floor, and returns its node. Refusing is the panel's affair: it quits.
  static inline std::function<Node&(const Question&)> showPanel;

  // `agree` runs at once when the agreement has been accepted before.
  void Init(std::function<void()> agree, std::string privacy_url, std::string service_url);

 private:
  void Accept();

  Handle<Node> _agrt_obj;  // the panel on show
  std::function<void()> _agree_call;
};

}  // namespace quillon
