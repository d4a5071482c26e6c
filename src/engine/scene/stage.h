// The stage runs the scenes: it owns the tree, and a frame is one call of Step. It needs no window, so tests and
// tools step it by hand. One stage lives at a time, and behaviours reach it as Stage::Current().
#pragma once

#include <cmath>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/tween.h"

namespace quillon {

class Stage {
 public:
  // Scenes are laid out for this canvas. A taller or wider window shows a taller or wider one.
  static constexpr Vec2 kReferenceSize{1080, 1920};
  static constexpr float kFixedStep = 0.02f;

  // Scene i is the resource "scenes/<sceneNames[i]>.xml". The engine's widgets are registered already.
  explicit Stage(std::vector<std::string> sceneNames = {});
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  static Stage& Current();

  // The change happens at the start of the next frame. A scene that fails to load throws out of that Step.
  void LoadScene(std::string name) { nextScene_ = std::move(name); }
  void LoadScene(int index) { LoadScene(sceneNames_.at(index)); }
  const std::string& SceneName() const { return sceneName_; }

  // Builds the nodes of the resource "scenes/<name>.xml", or of a text, under `parent` at once. Returns the first.
  Node& Instantiate(std::string_view name, Node& parent);
  Node& InstantiateText(std::string_view xml, Node& parent);

  // The parent of the scene's top nodes, as large as the canvas.
  Node& Root() const { return *root_; }
  // Makes `node` a top node that changes of scene leave alone.
  void KeepAcrossScenes(Node& node);

  void Step(float seconds);
  void Draw(Painter& painter) const;

  // The length of this frame, and the sum of all so far.
  float FrameSeconds() const { return frameSeconds_; }
  double Time() const { return time_; }

  // Endless motion that is slow on the screen, such as a turning globe or a drifting cloud, need not be drawn at every
  // frame. Where `stepsSlowMotion`, it moves in steps of kSlowMotionStep, all at once, so that a screen on which only
  // such motion runs is drawn at that rate; else at every frame, as a picture of any moment shows it.
  static constexpr double kSlowMotionStep = 1.0 / 12;
  bool stepsSlowMotion = false;
  // How far slow motion moves in this frame: the frame's length, or the steps that it began.
  float SlowMotionSeconds() const { return slowMotionSeconds_; }
  // The time at the last step.
  double SlowMotionTime() const { return slowMotionTime_; }
  // Slow motion of at most `ownPerSecond` units of `node`'s own space a second goes in strides of whole steps, as many
  // as move it nearest to a pixel on the screen, and at most kLongestStride. Gives the seconds by which it moves in
  // this frame, and keeps in `owed` those of steps that passed within a stride.
  static constexpr int kLongestStride = 4;
  float SlowMotionSecondsFor(const Node& node, float ownPerSecond, float& owed) const;
  // Whether motion of so many degrees a second, or pixels on the canvas, or of opacity, is slow.
  static bool IsSlowTurn(float degreesPerSecond) { return std::abs(degreesPerSecond) <= 8; }
  static bool IsSlowMove(float canvasPerSecond) { return std::abs(canvasPerSecond) <= 30; }
  static bool IsSlowFade(float opacityPerSecond) { return std::abs(opacityPerSecond) <= 1; }

  // The window's size in pixels, and the canvas that it shows.
  void Resize(Vec2 pixels);
  Vec2 ScreenSize() const { return screenSize_; }
  Vec2 CanvasSize() const { return root_->Size(); }

  void Quit() { quitting_ = true; }
  bool IsQuitting() const { return quitting_; }
  // The player closed the window. A listener of onClose that must finish something first calls HoldQuit, and Quit
  // once it is done; kLongestClose seconds after the close the stage quits all the same. CancelClose leaves the
  // stage running, for a listener that could not finish.
  void Close();
  void HoldQuit() { quitHeld_ = true; }
  void CancelClose() { closeDeadline_.reset(); }
  static constexpr double kLongestClose = 10;

  Registry registry;
  Input input;
  Tweens tweens;
  Event<> onFrameEnd;
  Event<> onClose;

  // Wishes of the game, which the window's loop follows.
  int targetFrameRate = 60;
  int verticalSyncCount = 1;
  bool runsInBackground = false;
  bool keepsScreenAwake = false;

 private:
  friend class Behaviour;
  friend class Node;

  struct Running {
    Handle<Behaviour> host;
    Behaviour::RoutineId id = 0;
    Routine routine;
    uint64_t lastFrame = 0;
  };

  void Enrol(Behaviour& created);
  Behaviour::RoutineId Run(Behaviour& host, Routine routine);
  void Advance(Running& running, float seconds);
  void ChangeScene(const std::string& name);
  void StartBehaviours();
  void CallEach(std::vector<Handle<Behaviour>>& behaviours, void (Behaviour::*callback)(float),
                bool Behaviour::*subscribed, float seconds);
  void DestroyDoomed();

  std::vector<std::string> sceneNames_;
  std::string sceneName_;
  std::optional<std::string> nextScene_;
  std::unique_ptr<Node> root_;
  std::vector<Handle<Node>> kept_;
  std::vector<Handle<Node>> doomed_;
  std::vector<Handle<Behaviour>> unstarted_;
  std::vector<Handle<Behaviour>> framed_;
  std::vector<Handle<Behaviour>> fixedStepped_;
  std::list<Running> routines_;
  Behaviour::RoutineId lastRoutineId_ = 0;
  uint64_t frame_ = 0;
  float frameSeconds_ = 0;
  float slowMotionSeconds_ = 0;
  double slowMotionTime_ = 0;
  float fixedSecondsOwed_ = 0;
  double time_ = 0;
  Vec2 screenSize_ = kReferenceSize;
  bool quitting_ = false;
  bool quitHeld_ = false;
  std::optional<double> closeDeadline_;
};

}  // namespace quillon
