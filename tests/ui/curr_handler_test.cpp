/*
 * Follows two queued events through their panel, showing that handling an event opens the panel
 * but does not remove the event.
 */
#include "ui/kit/curr_handler.h"

#include "engine/scene/stage.h"
#include "support/game_test.h"

namespace quillon {
namespace {

class PanelEvents : public GameTest {};

TEST_F(PanelEvents, AnEventStaysQueuedUntilItsPanelIsClosedByThePlayerOrTheHandler) {
  Start();
  ChiefData root;
  EventMgr& events = root.EventMgr();
  events.Append(events.Alloc());
  events.Append(events.Alloc());
  CurrHandler handler(root, Stage::Current().Root().Get<FormControl>("#UpPanel"));

  ASSERT_TRUE(handler.Handle(&events.First()));
  EXPECT_EQ(events.Count(), 2);
  Tap("UpPanel/Btn_Close");
  EXPECT_EQ(events.Count(), 1);

  // The first event is gone, so First() now gives the second; Finish both closes the panel and
  // removes it.
  ASSERT_TRUE(handler.Handle(&events.First()));
  handler.Finish();
  EXPECT_FALSE(IsShown("UpPanel"));
  EXPECT_EQ(events.Count(), 0);
}

}  // namespace
}  // namespace quillon
