// Fills a bar of the scene template "progress".
#pragma once

#include <cstdint>
#include <string_view>

namespace quillon {

class Node;

// A share outside 0 to 1 stops at the bar's end.
void ShowProgress(const Node& parent, std::string_view path, double share);
// What needs nothing is complete.
void ShowProgress(const Node& parent, std::string_view path, int64_t done, int64_t total);

}  // namespace quillon
