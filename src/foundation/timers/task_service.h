// Stepwise routines that can be paused and stopped from outside, and that tell when they have ended.
// They run on the TaskService that the scene has placed.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace quillon {

using TaskHandle = std::function<Routine()>;
using TaskFinished = std::function<void(bool stopped)>;

class TaskService : public Behaviour {
 public:
  class Task : public std::enable_shared_from_this<Task> {
   public:
    explicit Task(TaskHandle handle) : _handle(std::move(handle)) {}

    // The routine's first step runs in the next frame whatever happens till then, and its first wait is skipped.
    void Start();
    void Pause() { _paused = true; }
    void Conti() { _paused = false; }
    void Stop() { _running = false; }

    bool Running() const { return _running; }
    bool Paused() const { return _paused; }

    Event<bool> Finished;  // with whether it was stopped

   private:
    static Routine Run(std::shared_ptr<Task> task, int run);

    TaskHandle _handle;
    bool _running = false;
    bool _paused = false;
    int run_ = 0;  // counts the starts, so that a stopped run is not revived by the next
  };

  static inline Handle<TaskService> Instance;

  static std::shared_ptr<Task> CreateTask(TaskHandle handle, bool autoStart = true);
  static std::shared_ptr<Task> CreateTask(TaskHandle handle, TaskFinished finished, bool autoStart);

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace quillon
