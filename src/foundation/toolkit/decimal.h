// Numbers that hold their decimals exactly, where a binary float would not: cut to two places, 1.15 stays 1.15.
// The type is slow to compile, so it has a header of its own.
#pragma once

#include <boost/multiprecision/cpp_dec_float.hpp>

namespace quillon {

using Decimal = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<29>, boost::multiprecision::et_off>;

namespace GameTool {

// Cuts towards zero after `point` decimals. A negative `point` changes nothing.
inline Decimal Format(const Decimal& value, int point) {
  return point < 0 ? value : scalbn(trunc(scalbn(value, point)), -point);
}

}  // namespace GameTool
}  // namespace quillon
