// The panels of the server information: recommended games, the version, and the demand for an update.
// CallServer builds them from "scenes/ServerPanel.xml". All that they show was downloaded, and is trusted with nothing.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "services/network/call_server.h"

namespace quillon {

class Text;

// One recommended game.
class ItemBtnControy : public Behaviour {
 public:
  void InitUI(std::string_view name, std::string_view desc1, std::string_view desc2, const std::string& iconUrl,
              std::string downUrl);
  void ClickDown() const;

  void Describe(Fields& fields) override;

 private:
  void LoadIcon(const std::string& url);
  void ShowIcon(bool shown) const;

  std::string _down_url;
};

class GameListControy : public Behaviour {
 public:
  void ShowOBJ();
  void CloseBtn() const { node().SetActive(false); }

  void Describe(Fields& fields) override;

 private:
  Handle<Node> tsTxt;  // says that there is nothing to recommend
  Handle<Node> listParent;
  bool _init = false;
};

class VersionControy : public Behaviour {
 public:
  void ShowOBJ() const;
  static void downBtn();
  void CloseOBJ() const { node().SetActive(false); }

  void Describe(Fields& fields) override;

 private:
  Handle<Text> vT1;  // this version
  Handle<Text> vT2;  // the newest
};

class GameServerPanel : public Behaviour, public ServerPanels {
 public:
  void ShowGameList() override { gameListPanel->ShowOBJ(); }
  void ShowVersion() override { versionPanel->ShowOBJ(); }
  void ShowForceUpd() override { forceUpdate->SetActive(true); }
  static void ForceDown() { VersionControy::downBtn(); }
  void CloseForceUpdate() const { forceUpdate->SetActive(false); }

  void Describe(Fields& fields) override;

 private:
  Handle<GameListControy> gameListPanel;
  Handle<VersionControy> versionPanel;
  Handle<Node> forceUpdate;
};

}  // namespace quillon
