/*
 * Sets the "Fill" image of a bar to a clamped share; the counting overload turns its counts into a
 * share first.
 */
#include "ui/kit/progress.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/image.h"

namespace quillon {

void ShowProgress(const Node& parent, std::string_view path, double share) {
  parent.Child(path).Get<Image>("Fill").amount = static_cast<float>(std::clamp(share, 0.0, 1.0));
}

void ShowProgress(const Node& parent, std::string_view path, int64_t done, int64_t total) {
  // 30 of 120 gives 0.25; a total of 0 skips the division.
  ShowProgress(parent, path, total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1);
}

}  // namespace quillon
