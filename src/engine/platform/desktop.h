// What the game asks of the desktop around its window: the clipboard and the browser.
// With no window the clipboard is the program's own and no page opens, so tests and tools disturb nothing.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
  // Whether the page was handed on; `failed` runs when it was not, or later, from Poll, when the desktop gave up on it.
  bool OpenUrl(std::string_view url, std::function<void()> failed = {});
  const std::string& LastUrl() const { return lastUrl_; }

  // The window calls it once a frame.
  virtual void Poll() {}

 protected:
  virtual bool Browse(const std::string& /*url*/, std::function<void()>& /*failed*/) { return true; }

 private:
  std::string clipboard_;
  std::string lastUrl_;
};

// Opens pages with a program of the desktop, such as xdg-open, which is given the address. A program that cannot be
// started, or that ends in failure within kPatience, has failed; one that runs longer (a browser that stays in front)
// is taken to have opened the page. A program that ended is reaped at the next Poll.
class OpenerDesktop : public Desktop {
 public:
  static constexpr std::chrono::seconds kPatience{10};

  explicit OpenerDesktop(std::string program) : program_(std::move(program)) {}

  void Poll() override;

 protected:
  bool Browse(const std::string& url, std::function<void()>& failed) override;

 private:
  struct Running {
    int pid;
    std::chrono::nanoseconds started;
    std::function<void()> failed;
  };

  std::string program_;
  std::vector<Running> running_;
};

}  // namespace quillon
