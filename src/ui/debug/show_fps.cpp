/*
 * Counts frames and divides them by the real time passed once the interval is over, so the figure
 * is an average over that span.
 */
#include "ui/debug/show_fps.h"

#include "engine/platform/clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/widgets/text.h"

namespace quillon {

void ShowFPS::Describe(Fields& fields) { fields.Value("f_UpdateInterval", f_UpdateInterval); }

void ShowFPS::OnCreate() {
  f_LastInterval = MonotonicNow();
  label_ = &Stage::Current().Instantiate("fps_label", node()).Get<Text>();
}

void ShowFPS::OnFrame(float /*seconds*/) {
  ++i_Frames;
  const auto now = MonotonicNow();
  const float elapsed = std::chrono::duration<float>(now - f_LastInterval).count();
  if (elapsed > f_UpdateInterval) {
    // 31 frames in 0.62 seconds give 50. The exchange also restarts the count for the next
    // measure.
    f_Fps = static_cast<float>(std::exchange(i_Frames, 0)) / elapsed;
    f_LastInterval = now;
  }
  label_->SetText(fmt::format("FPS:{:.2f}", f_Fps));
}

}  // namespace quillon
