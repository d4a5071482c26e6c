/*
 * Runs the year and keeps the network time. On creation the clock asks the server; a good reply is
 * stored and brings the offline offer, while a bad one opens a panel whose answer asks again. Each
 * frame adds to dicTime until updateTime is reached, and then the year event fires. The network
 * time and the event belong to the file rather than to an instance, so OnDestroy has to clear them
 * for the next clock.
 */
#include "world/time/time_manage.h"

#include "engine/core/arithmetic.h"
#include "engine/scene/node.h"
#include "foundation/settings.h"
#include "services/host/call_time.h"
#include "services/network/network_tool.h"
#include "world/record/d_main.h"
#include "world/time/stamp.h"
#include "world/world_view.h"

namespace quillon {
namespace {

namespace chrono = std::chrono;

// As of the server's reply.
struct NetworkTime {
  WallTime::duration TimeDelta;  // what its clock was ahead of the device's
  CallTime::Ticks StartUpTime;   // moves with every change to the device's clock, which is how that is undone
};

std::optional<NetworkTime> networkTime;
Event<> timeBack;

template <class Unit>
int Since(std::optional<WallTime> last) {
  return last ? ToInt(chrono::duration_cast<Unit>(TimeManage::GetDateTimeNow() - *last).count()) : 0;
}

}  // namespace

int TimeManage::AddTimeEvent(TimeEvents listener) { return timeBack.Add(std::move(listener)); }

void TimeManage::RemoveTimeEvent(int key) { timeBack.Remove(key); }

void TimeManage::OnCreate() { RequestTime(); }

void TimeManage::OnStart() {
  Guard(timeBack);
  SetUpdateTime();
}

void TimeManage::OnFrame(float seconds) {
  if (suspend) return;
  dicTime += seconds;
  if (dicTime < updateTime) return;
  // What exceeds updateTime is dropped, so a frame brings one year at most, however long it took.
  // While suspended, dicTime stands still and the part of a year already gathered is kept.
  dicTime = 0;
  timeBack();
}

void TimeManage::OnDestroy() {
  timeBack.Clear();
  networkTime.reset();
}

void TimeManage::SetUpdateTime() { updateTime = World().SecondsPerYear(); }

void TimeManage::SetSuspend(bool isSuspend, Node& obj) {
  // Removing the panel before adding it makes a repeated report count once. Panels destroyed
  // without reporting are dropped here too, or they would hold the clock still for good.
  std::erase_if(panelList, [&](const Handle<Node>& panel) { return !panel || panel.Get() == &obj; });
  if (isSuspend) panelList.emplace_back(&obj);
  suspend = !panelList.empty();
}

void TimeManage::RequestTime() {
  nInstace = this;
  GetNetTime(Settings::Current().TimeUrl(), [this](const std::string& reply) {
    if (!InitData(reply)) OfferRetry();
  });
}

void TimeManage::OfferRetry() {
  LogError("无法获得网络数据，请检查网络!");
  // The panel may be answered after this clock is gone, hence the handle and the check.
  View().ShowOnePanel("网络错误", "无法获得网络数据，请检查网络", [clock = Handle(this)] {
    View().Toast("网络重新链接中...");
    if (clock) clock->RequestTime();
  });
}

void TimeManage::GetNetTime(const std::string& url, NetEvents callback) {
  NetworkTool::AsyncGet(*this, url, [done = std::move(callback)](bool ok, const std::string& data) {
    if (!ok) LogError("解析错误:{}", data);
    // The empty text tells no time, so a failed request takes the same way to OfferRetry as a
    // senseless reply.
    done(ok ? data : "");
  });
}

bool TimeManage::InitData(std::string_view reply) {
  const std::optional<WallTime> time = ReadTimeReply(reply);
  if (!time) return false;
  // Must be set before ShowOffline, since the time spent away is measured with GetDateTimeNow.
  networkTime = {*time - WallClockNow(), CallTime::HPoneStarTime()};
  View().ShowOffline();
  return true;
}

WallTime TimeManage::GetDateTimeNow() {
  if (!networkTime) return WallClockNow();
  // Say the server was 10 minutes ahead, and the device's clock is then put forward an hour. At
  // 10:05 the device shows 10:55; plus 10 minutes, less the hour by which StartUpTime moved, that
  // is 10:05 again.
  return WallClockNow() + networkTime->TimeDelta - (CallTime::HPoneStarTime() - networkTime->StartUpTime);
}

int TimeManage::GetTimeSpace(WallTime last) { return Since<chrono::seconds>(last); }

int TimeManage::GetTimeSpace(const std::string& last) { return Since<chrono::seconds>(ReadStamp(last)); }

int TimeManage::GetTimeSpace_Milli(WallTime last) { return Since<chrono::milliseconds>(last); }

int TimeManage::GetTimeSpace_Milli(const std::string& last) { return Since<chrono::milliseconds>(ReadStamp(last)); }

int TimeManage::SecondsToMilli(float s) { return ToInt(s * 1000); }

std::string TimeManage::MFortime(int seconds) {
  // Whole days are dropped and nothing is padded: 90061 seconds give "1: 1: 1", 3605 give "1: 0:
  // 5", and 86400 give "0".
  const int h = seconds / 3600 % 24;
  const int m = seconds / 60 % 60;
  const int s = seconds % 60;
  if (h > 0) return fmt::format("{}: {}: {}", h, m, s);
  return m > 0 ? fmt::format("{}: {}", m, s) : std::to_string(s);
}

}  // namespace quillon
