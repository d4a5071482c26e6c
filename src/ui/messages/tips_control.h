// The toasts: short texts that slide up the screen one after another. Every refused action is told by one.
#pragma once

#include <deque>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace quillon {

class TipsControl : public Behaviour {
 public:
  static inline Handle<TipsControl> Instance;

  // Dropped while an equal text is the newest one and its toast has not finished.
  void Append(std::string info);
  void Show(const std::string& info);

  void Describe(Fields& fields) override;

  // Raised for each text that joins the queue.
  Event<const std::string&> onAccepted;

 protected:
  void OnCreate() override;

 private:
  Routine ShowQueued();

  float MoveTime = 1.5f;   // of one slide
  float ShowInter = 0.5f;  // between the starts of two
  Vec3 StartPos{0};
  Vec3 StopPos{0};
  std::string last;
  std::deque<std::string> queue;
  std::deque<Handle<Node>> frees;  // toasts that are not sliding
};

// The text is read as markup: put anything typed or downloaded through Plain first.
inline void Toast(std::string info) { TipsControl::Instance->Append(std::move(info)); }

}  // namespace quillon
