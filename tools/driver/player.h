// A player's hands and eyes on the current stage: taps go through the real hit-testing, and only what is shown can
// be found or read. Anything that a player could not do throws, saying why.
//
// A path is a list of steps, each of which finds a shown node anywhere below the one before:
//   "RobPanel/Btn"              by name, the shallowest
//   "NpcListPanel/item[2]/Btn"  the third of that name, from the top of the screen
//   "RoadPanel/item:生命/Btn"    the first of that name that shows this text somewhere in it
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace quillon {

class Player {
 public:
  static constexpr float kFrame = 1.f / 30;

  virtual ~Player() = default;

  virtual void Step(float seconds) = 0;
  // Lets that much time pass, frame by frame.
  void Wait(float seconds);
  // Throws when `done` is still false after `patience` seconds of the game's time.
  void WaitUntil(const std::function<bool()>& done, float patience = 60);

  static Node* Find(std::string_view path);
  static Node& At(std::string_view path);
  static std::vector<Node*> FindAll(std::string_view path);
  static bool IsShown(std::string_view path) { return Find(path) != nullptr; }
  // Without markup: the node's own text, or else the first shown within it.
  static std::string TextOf(std::string_view path);
  // Every text shown at or below the path that is not empty, in the tree's order.
  static std::vector<std::string> Texts(std::string_view path);
  static std::vector<std::string> Texts(const Node& node);

  // The first text of each node that the path finds, such as one column of a list.
  static std::vector<std::string> Column(std::string_view path);
  // Whether a tap on the middle of the node would reach it now.
  static bool CanTap(const Node& node);
  // Turns the wheel over the scroll views that the node lies in, until it can be tapped or they move no further.
  static void WheelTo(const Node& node);
  // Scrolls the node into view, taps it, and lets one frame pass.
  void Tap(std::string_view path) { Tap(At(path)); }
  void Tap(Node& node);
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  // Taps the field and replaces its text.
  void Type(std::string_view path, std::string_view text);
  // Turns the wheel over a list, from its top, until `rowPath` is found; nothing when its end comes first.
  Node* ScrollUntil(std::string_view listPath, std::string_view rowPath);
  Node* ScrollUntil(std::string_view listPath, const std::function<Node*()>& findRow);
};

}  // namespace quillon
