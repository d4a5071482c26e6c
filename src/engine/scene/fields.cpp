/*
 * Turns the text of scene attributes into typed values, and finds the code behind an action name.
 * Numbers go through ParseNumber, vectors through ParseVector, which splits the text first; text
 * that does not fit ends in Fail, which throws. FindAction serves Fields::Binding: it has
 * behaviours describe themselves again to a Fields that listens for one action name and ignores
 * the rest.
 */
#include "engine/scene/fields.h"

#include <charconv>
#include <map>

namespace quillon {
namespace {

template <class T>
void ParseNumber(std::string_view text, T& value) {
  // from_chars stops at the first character that does not fit, so the test of `end` is what turns
  // down "3px", or "3.8" for an int. By then `value` already holds the 3.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end()) Fail("\"{}\" is no number", text);
}

template <class Vector>
void ParseVector(std::string_view text, Vector& value) {
  std::vector<float> numbers;
  ParseValue(text, numbers);
  // "4" for a Vec3 becomes {4, 4, 4}; an empty text gives no numbers and fails below.
  if (numbers.size() == 1) numbers.resize(Vector::length(), numbers[0]);
  if (numbers.size() != Vector::length()) Fail("\"{}\" is not {} numbers", text, Vector::length());
  for (int i = 0; i < Vector::length(); ++i) value[i] = numbers[i];
}

class ActionFinder : public Fields {
 public:
  explicit ActionFinder(std::string_view wanted) : wanted_(wanted) {}

  // Left empty, so that describing a live behaviour a second time neither sets its fields nor
  // binds its events again.
  void Custom(std::string_view, const std::function<void(std::string_view)>&) override {}
  void Link(std::string_view, std::function<void(Node&, std::string_view)>) override {}
  void Action(std::string_view name, std::function<void()> action) override {
    if (name == wanted_) found = std::move(action);
  }

  std::function<void()> found;

 private:
  std::string_view wanted_;
};

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t start = text.find_first_not_of(' '); start != std::string_view::npos;) {
    const size_t end = text.find(' ', start);
    // For the last word `end` is npos: substr cuts the overlong count at the end of the text, and
    // the next search ends the loop.
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(' ', end);
  }
  return words;
}

void ParseValue(std::string_view text, bool& value) {
  if (text != "true" && text != "false") Fail("\"{}\" is neither true nor false", text);
  value = text == "true";
}

void ParseValue(std::string_view text, int& value) { ParseNumber(text, value); }
void ParseValue(std::string_view text, float& value) { ParseNumber(text, value); }
void ParseValue(std::string_view text, Vec2& value) { ParseVector(text, value); }
void ParseValue(std::string_view text, Vec3& value) { ParseVector(text, value); }
void ParseValue(std::string_view text, Vec4& value) { ParseVector(text, value); }

void ParseValue(std::string_view text, std::string& value) {
  value = text;
  for (size_t at = 0; (at = value.find("\\n", at)) != std::string::npos;) value.replace(at, 2, "\n");
}

void ParseValue(std::string_view text, Edges& value) {
  Vec4 sides;
  if (SplitWords(text).size() == 2) {
    Vec2 pair;
    ParseVector(text, pair);
    // "10 20" becomes 10, 20, 10, 20.
    sides = {pair, pair};
  } else {
    ParseVector(text, sides);
  }
  value = {sides[0], sides[1], sides[2], sides[3]};
}

void ParseValue(std::string_view text, Color& value) {
  const auto color = Color::Parse(text);
  if (!color) Fail("\"{}\" is no colour", text);
  value = *color;
}

Vec2 ParseAnchor(std::string_view text) {
  static const std::map<std::string_view, Vec2> kAnchors = {
      {"top-left", {0, 0}},    {"top", {0.5f, 0}},       {"top-right", {1, 0}},
      {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
      {"bottom-left", {0, 1}}, {"bottom", {0.5f, 1}},    {"bottom-right", {1, 1}}};
  if (const auto named = kAnchors.find(text); named != kAnchors.end()) return named->second;
  Vec2 fractions;
  ParseVector(text, fractions);
  return fractions;
}

std::function<void()> Fields::FindAction(Node& from, std::string_view name) {
  const size_t colon = name.find(':');
  const bool hasPath = colon != std::string_view::npos;
  ActionFinder finder(hasPath ? name.substr(colon + 1) : name);
  // With a path, as in "#MainPanel:Btn_Save", the loop looks at that one node; without one it
  // climbs from `from` to the root, and the nearest match wins.
  for (Node* node = hasPath ? &from.Child(name.substr(0, colon)) : &from; node;
       node = hasPath ? nullptr : node->Parent()) {
    for (const auto& behaviour : node->Behaviours()) {
      behaviour->Describe(finder);
      if (!finder.found) continue;
      // The action may hold a bare pointer to its behaviour, so the handle is asked at each call
      // and the action is skipped once the behaviour is gone.
      return [owner = Handle(behaviour.get()), action = std::move(finder.found)] {
        if (owner) action();
      };
    }
  }
  Fail("there is no action \"{}\"", name);
}

}  // namespace quillon
