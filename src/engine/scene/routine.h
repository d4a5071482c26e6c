// Stepwise routines: coroutines that the stage advances once a frame. Behaviour::StartRoutine runs one up to its
// first wait; it ends with its host. Take parameters by value: a reference may not outlive the first wait.
//
//   Routine Blink(Handle<Node> node) { co_await Seconds{1}; node->SetActive(false); co_await NextFrame(); }
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace quillon {

struct Seconds {
  float seconds = 0;
};

inline Seconds NextFrame() { return {}; }

class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  bool Done() const { return !coroutine_ || coroutine_.done(); }

  // Lets one frame of `seconds` pass, and runs the next step if its wait is over. Rethrows what the step throws.
  void Advance(float seconds);

 private:
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

  std::coroutine_handle<promise_type> coroutine_;
};

struct Routine::promise_type {
  struct Wait : std::suspend_always {
    bool over = false;
    bool await_ready() const noexcept { return over; }
  };

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  Wait await_transform(Seconds wait) {
    secondsLeft = wait.seconds;
    return {};
  }
  // An awaited routine takes its first step at once; this one goes on in the frame after its last.
  Wait await_transform(Routine routine) {
    inner = std::move(routine);
    inner.Advance(0);
    return {{}, inner.Done()};
  }

  float secondsLeft = 0;
  Routine inner;
  std::exception_ptr error;
};

inline void Routine::Advance(float seconds) {
  if (Done()) return;
  promise_type& state = coroutine_.promise();
  if (!state.inner.Done()) return state.inner.Advance(seconds);
  // Frame times that add up to the wait must end it, whichever way their sum rounds.
  constexpr float kRounding = 1e-4f;
  state.secondsLeft -= seconds;
  if (state.secondsLeft > kRounding) return;
  coroutine_.resume();
  if (state.error) std::rethrow_exception(std::exchange(state.error, nullptr));
}

}  // namespace quillon
