/*
 * Steps a caller's routine once a frame from a wrapper routine that the placed TaskService runs,
 * so that pausing and stopping are just flags read between steps.
 */
#include "foundation/timers/task_service.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace quillon {

std::shared_ptr<TaskService::Task> TaskService::CreateTask(TaskHandle handle, bool autoStart) {
  return CreateTask(std::move(handle), {}, autoStart);
}

std::shared_ptr<TaskService::Task> TaskService::CreateTask(TaskHandle handle, TaskFinished finished, bool autoStart) {
  auto task = std::make_shared<Task>(std::move(handle));
  if (finished) task->Finished.Add(std::move(finished));
  if (autoStart) task->Start();
  return task;
}

void TaskService::Task::Start() {
  if (_running) return;
  Instance->StartRoutine(Run(shared_from_this(), ++run_));
  _running = true;
  _paused = false;
}

Routine TaskService::Task::Run(std::shared_ptr<Task> task, int run) {
  const auto isWanted = [&] { return task->_running && task->run_ == run; };
  co_await NextFrame();
  Routine routine = task->_handle ? task->_handle() : Routine();
  const auto advance = [&](float seconds) { return Guard([&] { routine.Advance(seconds); }) && !routine.Done(); };
  bool goesOn = advance(0);
  float headStart = std::numeric_limits<float>::infinity();  // outlasts the first wait
  while (goesOn && isWanted()) {
    // The first unpaused step spends the infinite head start, which ends the routine's first wait
    // at once; later steps pass only the frame's seconds.
    if (!task->_paused) goesOn = advance(std::exchange(headStart, 0) + Stage::Current().FrameSeconds());
    if (goesOn) co_await NextFrame();
  }
  const bool stopped = !isWanted();
  // After Stop and a new Start, the old run finds another `run_` and must leave `_running` alone,
  // since it now belongs to the new run.
  if (!stopped) task->_running = false;
  task->Finished(stopped);
}

}  // namespace quillon
