// The behaviours that scene files may name. Each floor adds its own; an element is named after its class.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/type_name.h"
#include "engine/scene/behaviour.h"

namespace quillon {

class Registry {
 public:
  template <class... Types>
  void Add() {
    ((factories_[TypeName(typeid(Types))] = []() -> std::unique_ptr<Behaviour> { return std::make_unique<Types>(); }),
     ...);
  }

  // Nothing for a name that was never added.
  std::unique_ptr<Behaviour> Make(std::string_view name) const {
    const auto found = factories_.find(name);
    return found == factories_.end() ? nullptr : found->second();
  }

 private:
  std::map<std::string, std::unique_ptr<Behaviour> (*)(), std::less<>> factories_;
};

}  // namespace quillon
