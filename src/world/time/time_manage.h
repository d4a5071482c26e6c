// The clock: it turns frame time into years at the chosen pace, stands while any panel is shown, and keeps the
// current time as the time server tells it, for the save's stamp and the offline earnings.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/platform/clock.h"
#include "engine/scene/behaviour.h"

namespace quillon {

class TimeManage : public Behaviour {
 public:
  using TimeEvents = std::function<void()>;
  using NetEvents = std::function<void(const std::string&)>;

  static inline Handle<TimeManage> nInstace;

  // The year event, which loses its subscribers with the clock. Adding gives the key that removes.
  static int AddTimeEvent(TimeEvents listener);
  static void RemoveTimeEvent(int key);

  void SetUpdateTime();
  // A panel reports that it is shown or closed.
  void SetSuspend(bool isSuspend, Node& obj);

  // The callback gets the reply, or the empty text after a failure.
  void GetNetTime(const std::string& url, NetEvents callback);
  // Takes the time from the server's reply and offers the offline earnings; false for a reply that tells no time.
  static bool InitData(std::string_view reply);
  // The device's time until the server has replied; from then on the server's, whatever is done to the device's.
  static WallTime GetDateTimeNow();

  // Whole seconds or milliseconds since `last`; 0 for a text that is no time.
  static int GetTimeSpace(WallTime last);
  static int GetTimeSpace(const std::string& last);
  static int GetTimeSpace_Milli(WallTime last);
  static int GetTimeSpace_Milli(const std::string& last);
  static int SecondsToMilli(float s);
  static WallTime CalculationTime(WallTime t, int s) { return t + std::chrono::seconds(s); }
  // As in "1: 5: 30", without leading parts that are 0.
  static std::string MFortime(int seconds);

  float updateTime = 1;  // seconds a year
  float dicTime = 0;     // seconds since the last year
  bool suspend = false;
  Event<const std::string&> netEvents;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame(float seconds) override;
  void OnDestroy() override;

 private:
  void RequestTime();
  void OfferRetry();

  std::vector<Handle<Node>> panelList;
};

}  // namespace quillon
