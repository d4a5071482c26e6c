#include "engine/platform/desktop.h"

#include <algorithm>
#include <vector>

namespace quillon {
namespace {

std::vector<Desktop*>& Living() {
  static std::vector<Desktop*> living;
  return living;
}

}  // namespace

Desktop::Desktop() { Living().push_back(this); }

Desktop::~Desktop() { std::erase(Living(), this); }

Desktop& Desktop::Current() {
  if (Living().empty()) static Desktop windowless;
  return *Living().back();
}

bool Desktop::OpenUrl(std::string_view url) {
  const bool web = url.starts_with("http://") || url.starts_with("https://");
  if (!web || std::ranges::any_of(url, [](unsigned char byte) { return byte <= ' '; })) return false;
  lastUrl_ = url;
  return Browse(lastUrl_);
}

}  // namespace quillon
