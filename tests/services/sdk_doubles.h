// One double for all four SDKs. It writes down what it is asked, and keeps the listeners for the test to answer.
#pragma once

#include <fmt/format.h>

#include <vector>

#include "services/sdk/advert_sdk.h"
#include "services/sdk/game_box_sdk.h"
#include "services/sdk/statistics_sdk.h"
#include "services/sdk/store_sdk.h"

namespace quillon {

// The SDK bases are private, so a test drives the double through its public members, while the
// code under test reaches it through the four Substitute members.
class SdkDoubles : AdvertSdk, StoreSdk, GameBoxSdk, StatisticsSdk {
 public:
  // What was asked since the last time.
  std::vector<std::string> Take() { return std::exchange(asked_, {}); }

  AdvertSlot slot;
  AdvertSdk::Listener loading;
  // Kept apart from `loading`, since Load and Show are each given a listener of their own. A
  // further call replaces the earlier listener, and `slot` likewise holds only the latest slot
  // asked for.
  AdvertSdk::Listener playing;
  StoreSdk::Answer store;
  GameBoxSdk::Listener gameBox;
  bool loggedIn = false;
  bool statisticsFail = false;

 private:
  // Joins the two with a space: "load" and "x" give "load x". An empty detail leaves no trailing
  // space, so it reads the same as none.
  void Note(std::string what, std::string_view detail = {}) {
    asked_.push_back(detail.empty() ? std::move(what) : fmt::format("{} {}", what, detail));
  }

  void Init(const AdvertSetup& setup) override { Note("adverts", setup.appId); }
  void Load(const AdvertSlot& asked, AdvertSdk::Listener listener) override {
    Note("load", asked.codeId);
    slot = asked;
    loading = std::move(listener);
  }
  // The kind is not written down; a test sees only "show".
  void Show(AdvertKind, AdvertSdk::Listener listener) override {
    Note("show");
    playing = std::move(listener);
  }

  void Init(const Setup& setup) override { Note("store " + setup.clientId, setup.clientToken); }
  // Leaves no note, unlike the game box's InitCheck; a test can tell only by `store` being set.
  void InitCheck(const CheckSetup&, Answer answer) override { store = std::move(answer); }
  void StartCheck(std::string_view userCode) override { Note("check", userCode); }
  void EnterGame() override { Note("enter"); }
  void Exit() override { Note("exit"); }

  void InitCheck(std::string_view gameId, Orientation, GameBoxSdk::Listener listener) override {
    Note("box", gameId);
    gameBox = std::move(listener);
  }
  bool IsLoggedIn() override { return loggedIn; }
  void Login() override { Note("login"); }

  void Start(std::string_view key, std::string_view channel) override {
    // Throws before the note, so a failed start leaves no trace in Take().
    if (statisticsFail) throw std::runtime_error("no statistics today");
    Note(fmt::format("statistics {}", key), channel);
  }
  void Record(std::string_view event, std::optional<std::string_view> value) override {
    Note(fmt::format("event {}", event), value.value_or(""));
  }
  void BeginPage(std::string_view page) override { Note("begin", page); }
  void EndPage(std::string_view page) override { Note("end", page); }

  std::vector<std::string> asked_;
  // Declared after `asked_`, so the substitutes are withdrawn before the list they cause to be
  // written is destroyed.
  AdvertSdk::Substitute adverts_{*this};
  StoreSdk::Substitute store_{*this};
  GameBoxSdk::Substitute gameBox_{*this};
  StatisticsSdk::Substitute statistics_{*this};
};

}  // namespace quillon
