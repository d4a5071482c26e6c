// How a behaviour tells the scene loader what a scene file may say about it:
//
//   void Describe(Fields& fields) override {
//     fields.Value("closeTime", closeTime);            // closeTime="3.8"
//     fields.Reference("nContent", nContent);          // nContent="Scroll/Viewport/Content"
//     fields.Action("Close", [this] { Close(); });     // onClick="Close" on a button at or below this node
//   }
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace quillon {

// Each throws for a text that is no such value. Overload ParseValue to let Fields::Value take a type of your own.
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);  // "\n" breaks the line
void ParseValue(std::string_view text, Vec2& value);         // one number serves for every axis
void ParseValue(std::string_view text, Vec3& value);
void ParseValue(std::string_view text, Vec4& value);
void ParseValue(std::string_view text, Edges& value);
void ParseValue(std::string_view text, Color& value);
// "top-left", "center", "right" and so on, or two fractions.
Vec2 ParseAnchor(std::string_view text);
std::vector<std::string_view> SplitWords(std::string_view text);

template <class T>
void ParseValue(std::string_view text, std::optional<T>& value) {
  ParseValue(text, value.emplace());
}

template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string_view word : SplitWords(text)) ParseValue(word, values.emplace_back());
}

class Fields {
 public:
  virtual ~Fields() = default;

  // Calls `take` with the attribute's text when the scene file gives one.
  virtual void Custom(std::string_view name, const std::function<void(std::string_view)>& take) = 0;
  // The same, but once the whole tree stands, so that `take` may look up other nodes from the given one.
  virtual void Link(std::string_view name, std::function<void(Node&, std::string_view)> take) = 0;
  // Offers an operation to the events of the scene.
  virtual void Action(std::string_view name, std::function<void()> action) = 0;

  template <class T>
  void Value(std::string_view name, T& value) {
    Custom(name, [&value](std::string_view text) { ParseValue(text, value); });
  }

  template <class T>
  void Choice(std::string_view name, T& value, std::initializer_list<std::pair<std::string_view, T>> choices) {
    Custom(name, [&](std::string_view text) {
      for (const auto& choice : choices) {
        if (choice.first == text) return void(value = choice.second);
      }
      Fail("\"{}\" is not one of its choices", text);
    });
  }

  // A node, or a behaviour of one, by its path from this node.
  template <class T>
  void Reference(std::string_view name, Handle<T>& handle) {
    Link(name, [&handle](Node& from, std::string_view path) { handle = &Resolve<T>(from, path); });
  }

  template <class T>
  void Reference(std::string_view name, std::vector<Handle<T>>& handles) {
    Link(name, [&handles](Node& from, std::string_view paths) {
      for (const std::string_view path : SplitWords(paths)) handles.emplace_back(&Resolve<T>(from, path));
    });
  }

  // An event that the scene binds to actions: "Close" is the nearest action of that name on this node or above it,
  // and "#MainPanel:Btn_Save" the one on the node at that path.
  template <class... Args>
  void Binding(std::string_view name, Event<Args...>& event) {
    Link(name, [&event](Node& from, std::string_view names) {
      for (const std::string_view action : SplitWords(names)) {
        event.Add([call = FindAction(from, action)](Args...) { call(); });
      }
    });
  }

 private:
  template <class T>
  static T& Resolve(Node& from, std::string_view path) {
    if constexpr (std::is_same_v<T, Node>) {
      return from.Child(path);
    } else {
      return from.Get<T>(path);
    }
  }

  static std::function<void()> FindAction(Node& from, std::string_view name);
};

}  // namespace quillon
