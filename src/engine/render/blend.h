// How something drawn meets what lies beneath it: it covers it, or adds its light to it.
#pragma once

namespace quillon {

enum class Blend { Normal, Add };

}  // namespace quillon
