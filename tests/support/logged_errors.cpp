/*
 * Fails a test when an unannounced error is logged or an announced one stays away. ExpectError
 * files a fragment, JudgeError marks it when a message contains it, and ErrorAudit settles and
 * empties the list as each test ends.
 */
#include "support/logged_errors.h"

#include <gmock/gmock.h>

#include <map>
#include <mutex>

#include "engine/core/log.h"

namespace quillon {
namespace {

std::mutex mutex;  // the server logs from its own threads
std::map<std::string, bool> seenByFragment;

void JudgeError(std::string_view message) {
  const std::scoped_lock lock(mutex);
  bool expected = false;
  // Runs through the whole map, because one message may satisfy several fragments.
  for (auto& [fragment, seen] : seenByFragment) {
    if (message.find(fragment) != std::string_view::npos) expected = seen = true;
  }
  if (!expected) ADD_FAILURE() << "Unexpected error in the log: " << message;
}

class ErrorAudit : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { SetErrorObserver(JudgeError); }
  void OnTestEnd(const testing::TestInfo&) override {
    for (const auto& [fragment, seen] : std::exchange(seenByFragment, {})) {
      if (!seen) ADD_FAILURE() << "This error was never logged: " << fragment;
    }
  }
};

}  // namespace

void ExpectError(std::string fragment) {
  const std::scoped_lock lock(mutex);
  // Announcing the same fragment twice keeps the one entry.
  seenByFragment.emplace(std::move(fragment), false);
}

}  // namespace quillon

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  quillon::SetLogLevel(quillon::LogLevel::Off);
  // The listener list takes ownership of the audit.
  testing::UnitTest::GetInstance()->listeners().Append(new quillon::ErrorAudit);
  return RUN_ALL_TESTS();
}
