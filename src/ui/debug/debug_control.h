// A panel that prints messages on the screen, and a way to send them to a server. Both are silent until it is opened,
// which the preference "DebugFlag" does from the start.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace quillon {

class Text;

class DebugControl : public Behaviour {
 public:
  static inline Handle<DebugControl> Instance;

  bool IsOpen() const { return _debug_flag; }
  void Open() { SetOpen(true); }
  void Close() { SetOpen(false); }
  void Change() { SetOpen(!_debug_flag); }

  void Print(std::string_view message);
  void Send(std::string_view info);

  void Describe(Fields& fields) override;

  std::string DebugUrl;

 protected:
  void OnCreate() override;

 private:
  void SetOpen(bool open);

  Handle<Text> PrintText;
  Handle<Node> PrintPanel;
  bool _debug_flag = false;
};

}  // namespace quillon
