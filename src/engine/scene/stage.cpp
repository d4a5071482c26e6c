/*
 * Runs the tree frame by frame. Step moves the clocks, changes the scene if asked, starts new
 * behaviours, then runs fixed steps, frame callbacks, routines and tweens, and destroys doomed
 * nodes last, so that nodes doomed during a frame last until its end. Lists hold handles, which
 * turn null when their object goes, and are tidied only after a pass, since callbacks may add to
 * them.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/walk.h"
#include "engine/widgets/widgets.h"

namespace quillon {
namespace {

// After a long frame the fixed steps do not all catch up.
constexpr float kMostFixedSecondsOwed = 0.1f;

Stage* current = nullptr;

}  // namespace

Stage::Stage(std::vector<std::string> sceneNames)
    : sceneNames_(std::move(sceneNames)), root_(std::make_unique<Node>("/")) {
  // Checked before `current` is set: a constructor that throws runs no destructor, so the first
  // stage stays current.
  if (current) Fail("Only one stage can live at a time");
  current = this;
  root_->shown_ = true;
  root_->SetSize(kReferenceSize);
  RegisterWidgets(registry);
}

// The order matters: behaviours hear of the end while the whole tree stands, routines go before
// the nodes that their locals may refer to, and `current` is cleared last, so that destructors can
// still reach the stage.
Stage::~Stage() {
  root_->NotifyDestroy();
  routines_.clear();
  root_.reset();
  current = nullptr;
}

Stage& Stage::Current() {
  if (!current) Fail("There is no stage");
  return *current;
}

Node& Stage::Instantiate(std::string_view name, Node& parent) {
  return SceneBuilder::Build(ReadSceneFile(fmt::format("{}.xml", name)), parent);
}

Node& Stage::InstantiateText(std::string_view xml, Node& parent) {
  return SceneBuilder::Build(ReadSceneText(xml), parent);
}

void Stage::KeepAcrossScenes(Node& node) {
  if (node.Parent() != root_.get()) node.SetParent(*root_);
  kept_.emplace_back(&node);
}

void Stage::Resize(Vec2 pixels) {
  // At least one pixel each way, so that a window without area does not lead to a division by
  // zero.
  screenSize_ = glm::max(pixels, 1.f);
  const Vec2 fit = screenSize_ / kReferenceSize;
  // Dividing by the smaller ratio keeps the whole reference canvas visible: 540 by 1200 pixels
  // gives ratios 0.5 and 0.625, hence a canvas of 1080 by 2400.
  root_->SetSize(screenSize_ / std::min(fit.x, fit.y));
}

void Stage::Close() {
  if (closeDeadline_) return;
  closeDeadline_ = time_ + kLongestClose;
  // Cleared before the listeners run and read after them, so HoldQuit counts only when called from
  // within a listener.
  quitHeld_ = false;
  Guard([this] { onClose(); });
  if (!quitHeld_) Quit();
}

void Stage::Step(float seconds) {
  ++frame_;
  frameSeconds_ = seconds;
  time_ += seconds;
  if (stepsSlowMotion) {
    // A little is forgiven, so that frames that add up to a step reach it.
    const double stepped = std::floor(time_ / kSlowMotionStep + 1e-4) * kSlowMotionStep;
    // With steps of 1/12 s, a frame that takes the time from 0.2 to 0.26 gives one step, and a
    // longer one all that it passed. If stepping is switched on between two steps, `stepped` lies
    // behind the old time; then nothing moves and the time does not run back.
    slowMotionSeconds_ = stepped > slowMotionTime_ ? static_cast<float>(stepped - slowMotionTime_) : 0;
    slowMotionTime_ = std::max(stepped, slowMotionTime_);
  } else {
    slowMotionSeconds_ = seconds;
    slowMotionTime_ = time_;
  }
  if (closeDeadline_ && time_ >= *closeDeadline_) Quit();
  // The request is cleared first, so a scene that fails to load is not tried again each frame, and
  // a LoadScene made during the change waits for the next one.
  if (nextScene_) ChangeScene(*std::exchange(nextScene_, std::nullopt));
  StartBehaviours();

  fixedSecondsOwed_ = std::min(fixedSecondsOwed_ + seconds, kMostFixedSecondsOwed);
  // A frame of 0.05 s runs two fixed steps and leaves about 0.01 s owed to the next.
  for (; fixedSecondsOwed_ >= kFixedStep; fixedSecondsOwed_ -= kFixedStep) {
    CallEach(fixedStepped_, &Behaviour::OnFixedStep, &Behaviour::hasFixedStep_, kFixedStep);
  }
  CallEach(framed_, &Behaviour::OnFrame, &Behaviour::hasFrame_, seconds);

  for (Running& running : routines_) {
    // A routine started in this frame has taken its first step in Run and is passed over here. The
    // list lets routines start others without moving those being visited.
    if (running.host && running.lastFrame != frame_) Advance(running, seconds);
  }
  routines_.remove_if([](const Running& running) { return !running.host || running.routine.Done(); });
  tweens.Advance(seconds);

  Guard([this] { onFrameEnd(); });
  input.EndFrame();
  DestroyDoomed();
}

float Stage::SlowMotionSecondsFor(const Node& node, float ownPerSecond, float& owed) const {
  if (!stepsSlowMotion) return slowMotionSeconds_;
  owed += slowMotionSeconds_;
  if (slowMotionSeconds_ == 0) return 0;
  // A node's own units, or its parent's, in which it moves, whichever are the larger.
  float scale = 0;
  for (const Node* space : {&node, static_cast<const Node*>(node.Parent())}) {
    if (!space) continue;
    // The lengths of the columns tell how far one unit along each axis reaches on the canvas.
    const glm::mat2 linear = space->ToCanvas().linear;
    scale = std::max({scale, glm::length(linear[0]), glm::length(linear[1])});
  }
  const float pixelsPerStep =
      ownPerSecond * scale * screenSize_.x / CanvasSize().x * static_cast<float>(kSlowMotionStep);
  // The stride whose move is nearest to a pixel.
  const long stride =
      pixelsPerStep > 1.f / kLongestStride ? std::max(std::lround(1 / pixelsPerStep), 1L) : kLongestStride;
  // Counting from the stage's step number makes all motion of one stride move in the same frames.
  // If a long frame skips the multiple, the time stays in `owed` until the next.
  if (std::lround(slowMotionTime_ / kSlowMotionStep) % stride != 0) return 0;
  return std::exchange(owed, 0.f);
}

void Stage::Draw(Painter& painter) const {
  for (const auto& visit : Walk::InDrawingOrder(*root_)) {
    if (visit.placement.tint.a <= 0 || visit.placement.clip.Empty()) continue;
    for (const auto& behaviour : visit.node->Behaviours()) Guard([&] { behaviour->Draw(painter, visit.placement); });
  }
}

void Stage::ChangeScene(const std::string& name) {
  // Read before anything is destroyed, so a file that cannot be read leaves the old scene
  // standing.
  const auto blueprints = ReadSceneFile(name + ".xml");
  std::erase(kept_, nullptr);
  for (Node* node : root_->Children()) {
    if (std::ranges::find(kept_, node, &Handle<Node>::Get) == kept_.end()) node->Destroy();
  }
  // Clears the old nodes away now, not at the end of the frame, so that the new scene is built
  // without them.
  DestroyDoomed();
  sceneName_ = name;
  SceneBuilder::Build(blueprints, *root_);
}

void Stage::Enrol(Behaviour& created) {
  unstarted_.emplace_back(&created);
  framed_.emplace_back(&created);
  fixedStepped_.emplace_back(&created);
}

// A behaviour that was hidden again before its start waits until it is shown.
void Stage::StartBehaviours() {
  // By index and with the size read anew, as OnStart may create behaviours; they are appended and
  // start in this same pass.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Behaviour* behaviour = unstarted_[i].Get();
    if (!behaviour || !behaviour->activated_) continue;
    // Set before the call, so an OnStart that throws is not run again.
    behaviour->started_ = true;
    Guard([behaviour] { behaviour->OnStart(); });
  }
  std::erase_if(unstarted_, [](const auto& behaviour) { return !behaviour || behaviour->started_; });
}

void Stage::CallEach(std::vector<Handle<Behaviour>>& behaviours, void (Behaviour::*callback)(float),
                     bool Behaviour::*subscribed, float seconds) {
  bool anyLeft = false;
  for (size_t i = 0; i < behaviours.size(); ++i) {
    Behaviour* behaviour = behaviours[i].Get();
    if (behaviour && behaviour->started_ && behaviour->activated_) Guard([&] { (behaviour->*callback)(seconds); });
    // Read after the callback, so a behaviour that unsubscribes during it leaves the list at the
    // end of this pass.
    anyLeft |= !behaviour || !(behaviour->*subscribed);
  }
  if (anyLeft) std::erase_if(behaviours, [subscribed](const auto& each) { return !each || !(*each.*subscribed); });
}

Behaviour::RoutineId Stage::Run(Behaviour& host, Routine routine) {
  Running& running = routines_.emplace_back();
  running.host = &host;
  running.id = ++lastRoutineId_;
  running.routine = std::move(routine);
  // Runs up to the first wait with no time passing, and marks the routine as advanced in this
  // frame.
  Advance(running, 0);
  return running.id;
}

void Stage::Advance(Running& running, float seconds) {
  running.lastFrame = frame_;
  // A failed step ends the routine by clearing its host; Step removes it later, as its loop may be
  // standing on this entry.
  if (!Guard([&] { running.routine.Advance(seconds); })) running.host = nullptr;
}

void Stage::DestroyDoomed() {
  // Notifying may doom further nodes, which this loop then reaches too. A handle is null if its
  // node is already gone.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    Node* node = doomed_[i].Get();
    if (!node) continue;
    node->NotifyDestroy();
    node->Detach();
  }
  doomed_.clear();
}

}  // namespace quillon
