// The name of a C++ type without its namespaces: scene files call a behaviour by it, and so do error messages.
#pragma once

#include <boost/core/demangle.hpp>
#include <string>
#include <typeinfo>

namespace quillon {

inline std::string TypeName(const std::type_info& type) {
  std::string name = boost::core::demangle(type.name());
  if (name.ends_with('*')) name.pop_back();
  return name.substr(name.rfind(':') + 1);
}

}  // namespace quillon
