// The cloud screen: it uploads the stored save under this installation's code, and restores the save of a typed code.
// The file travels as it is stored, enciphered. A code is all that guards a save, so none is ever logged.
#pragma once

#include <string>

#include "engine/platform/http.h"
#include "ui/kit/form_control.h"

namespace quillon {

class InputField;
class Text;

// Marks the cloud screen's node, and has no work of its own.
class CloudManager : public Behaviour {};

class CloudPanel : public FormControl {
 public:
  void InitUI();
  // Sends the world as it was last saved.
  void Btn_UpClick();
  void Btn_DowmClick();
  // Gives real names to the beings that bear a placeholder, and saves.
  static void sl_Name_Click();

  void Describe(Fields& fields) override;

 protected:
  // Leaving the screen drops the request under way, whose reply would otherwise act on a screen long left.
  void OnHide() override;

 private:
  using Answer = void (*)(bool ok, const std::string& reply);

  void Post(std::string url, HttpForm form, bool isDown, Answer answer);

  Handle<Node> jhPanel;    // the codes and the controls
  Handle<Node> waitPanel;  // takes every tap while a request runs
  Handle<Text> sjmCode;    // the code, as the player's own
  Handle<Text> upT;        // the code, as where an upload goes
  Handle<InputField> cloudInput;
  std::string rCode;       // the identification code
  RoutineId request_ = 0;  // the request under way, if any
};

}  // namespace quillon
