// What the game asks of the desktop around its window: the clipboard and the browser.
// With no window the clipboard is the program's own and no page opens, so tests and tools disturb nothing.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

// The newest one that lives is the current one: the window has its own, and a test makes one to see what was asked.
class Desktop {
 public:
  Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;
  virtual ~Desktop();

  static Desktop& Current();

  virtual std::string Clipboard() const { return clipboard_; }
  virtual void SetClipboard(const std::string& text) { clipboard_ = text; }

  // Refuses anything but an http or https address, since the desktop would as soon open a file or run a program.
  bool OpenUrl(std::string_view url);
  const std::string& LastUrl() const { return lastUrl_; }

 protected:
  virtual bool Browse(const std::string& /*url*/) { return true; }

 private:
  std::string clipboard_;
  std::string lastUrl_;
};

}  // namespace quillon
