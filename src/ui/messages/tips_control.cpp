/*
 * Runs queued texts through a pool of toast nodes: Append fills the queue, one endless routine
 * starts a slide every ShowInter seconds, and a finished slide gives its node back.
 */
#include "ui/messages/tips_control.h"

#include "engine/scene/fields.h"
#include "engine/scene/tween.h"
#include "ui/kit/children.h"

namespace quillon {

void TipsControl::Describe(Fields& fields) {
  fields.Value("MoveTime", MoveTime);
  fields.Value("ShowInter", ShowInter);
  fields.Value("StartPos", StartPos);
  fields.Value("StopPos", StopPos);
}

void TipsControl::OnCreate() {
  Instance = this;
  TransformEx::HideChilds(node());
  frees.emplace_back(&node().ChildAt(0));
  StartRoutine(ShowQueued());
}

void TipsControl::Append(std::string info) {
  if (info == last) return;
  last = std::move(info);
  queue.push_back(last);
  onAccepted(last);
}

Routine TipsControl::ShowQueued() {
  for (;;) {
    while (queue.empty()) co_await NextFrame();
    Guard([this] { Show(queue.front()); });
    queue.pop_front();
    co_await Seconds{ShowInter};
  }
}

void TipsControl::Show(const std::string& info) {
  // The pool grows only while every node is sliding: with the default times, 1.5 s slides begun
  // 0.5 s apart, about three or four are enough.
  if (frees.empty()) frees.emplace_back(&TransformEx::GetChildEx(node(), node().ChildCount(), 0));
  Node& toast = *frees.front();
  frees.pop_front();
  toast.MoveToFront();
  toast.SetActive(true);
  SetText(toast, "Text", info);
  toast.position = StartPos;
  toast.tint.a = 1;
  TweenFade(toast, 0, MoveTime).Easing(Ease::InLate);
  // `info` is captured by copy, because ShowQueued pops the entry it refers to long before the
  // slide ends.
  TweenMove(toast, StopPos, MoveTime).Tag(toast.Name()).OnComplete([this, &toast, info] {
    toast.SetActive(false);
    frees.emplace_back(&toast);
    if (last == info) last.clear();
  });
}

}  // namespace quillon
