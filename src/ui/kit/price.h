// A price where there is room for one entry of it, and the payment that toasts what is short.
#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "world/economy/cost.h"

namespace quillon {

// Shows the last entry's amount in the text at `path`, red while the price cannot be paid, and its resource in that
// text's child "icon".
void ShowPrice(const Node& parent, std::string_view path, const Cost& price);
void ShowPrice(const Node& parent, std::string_view path, const Cost& price, bool affordable);
// Shows a text in place of a price.
void ShowNoPrice(const Node& parent, std::string_view path, std::string text = {});

// Pays, or toasts what is short after `lead`.
[[nodiscard]] bool PayOrRefuse(const Cost& price, std::string_view lead = "消耗: ");

}  // namespace quillon
