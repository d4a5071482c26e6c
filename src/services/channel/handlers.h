// The five kinds of SDK adapter that a channel's configuration may name. Init gets the handler's own entry.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/scene/behaviour.h"

namespace quillon {

// How an advert ended.
enum class AdvertCode { None = 1, Error, Close, Banner, Insert, Reward, Native };

using AdCallback = std::function<void(AdvertCode)>;

// An "insert" is a full-screen advert, a "reward" one that earns a bonus.
class AdsHandler : public Behaviour {
 public:
  virtual void Init(const JsonObject& args) = 0;
  virtual bool CanInsert() = 0;
  virtual bool CanReward() = 0;
  virtual bool ShowInsert(AdCallback call) = 0;
  virtual bool ShowReward(AdCallback call) = 0;

 protected:
  AdCallback ad_call;  // of the advert on show
  std::string app_key;
  std::string insert_id;
  std::string reward_id;
};

class CallableHandler : public Behaviour {
 public:
  virtual void Init(const JsonObject& args) = 0;
  virtual void Call() = 0;
};

// The rating prompt.
class CmntHandler : public CallableHandler {};
// The real-name and play-time check for minors.
class FcmHandler : public CallableHandler {};
class LoginHandler : public CallableHandler {};

// Usage statistics.
class StatHandler : public Behaviour {
 public:
  virtual void Init(const JsonObject& args) = 0;
  virtual void AppendStat(std::string_view key) = 0;
  virtual void AppendStat(std::string_view key, int value) = 0;
  virtual void AppendStat(std::string_view key, std::string_view value) = 0;
  virtual void OpenPanel(std::string_view panel_name) = 0;
  virtual void ClosePanel(std::string_view panel_name) = 0;
};

}  // namespace quillon
