// The panel of the user agreement. It is shown from the loading scene on, above whatever scene is playing, and holds
// the clock of any scene that has one, so that no save is made or reported before the player has agreed.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/node.h"
#include "services/channel/agrt_control.h"

namespace quillon {

class Button;
class HyperLink;

class AgrtPanel : public Behaviour {
 public:
  // The panel on show, if there is one.
  static inline Handle<AgrtPanel> nInstace;

  // Builds the panel from its scene file. `canvas` must outlive the changes of scene.
  static Node& Ask(Node& canvas, const AgrtControl::Question& question);

  void AppendUrl(const std::string& name, std::string url) { urls[name] = std::move(url); }
  void SetAgree(std::function<void()> action);
  static void RefuseClick();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFrame(float seconds) override;
  void OnDestroy() override;

 private:
  // A page that the desktop could not open: the address is shown, to be typed into a browser.
  void ShowUnopened(const std::string& url);

  Handle<Button> AgreeBtn;
  Handle<quillon::HyperLink> HyperLink;
  std::map<std::string, std::string> urls;  // by the link's name
};

}  // namespace quillon
