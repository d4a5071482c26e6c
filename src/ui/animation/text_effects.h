// Three ways to bring a text onto the screen: floating up, rolling past and typed out.
// Each shows it in its child "Text", and hides its own node when it is done.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/scene/behaviour.h"

namespace quillon {

class Text;

class TextFloat : public Behaviour {
 public:
  void Show(const std::string& text);

  void Describe(Fields& fields) override;

  float FloatDist = 200;
  float FloatTime = 2;

 protected:
  void OnCreate() override;

 private:
  Vec3 home_{0};
  Handle<Text> text_;
};

// Texts wait their turn; each rolls in from the right, stays to be read and rolls out to the left.
class TextRoll : public Behaviour {
 public:
  void Show(std::string text);

  void Describe(Fields& fields) override;

  float RollDist = 1200;
  float RollTime = 1;
  float StopTime = 3;

 protected:
  void OnCreate() override;

 private:
  void ShowNext();
  void RollTo(float x, std::function<void()> arrived);

  Handle<Text> show_text;
  std::deque<std::string> show_queue;
};

class TextWrite : public Behaviour {
 public:
  // `callback` runs one interval after the last character.
  void Show(const std::string& text, std::function<void()> callback = nullptr);

  void Describe(Fields& fields) override;

  float WriteInter = 0.1f;  // seconds between characters

 protected:
  void OnCreate() override;

 private:
  void Type();

  Handle<Text> show_text;
  size_t show_index = 0;
  std::string show_string;
  std::u32string show_chars;
  std::function<void()> show_call;
  RoutineId nextStep_ = 0;
};

}  // namespace quillon
