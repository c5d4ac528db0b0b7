/*
 * Runs the tests with a fresh run state for each, and turns a logged exception into a failure of
 * the running test unless one is expected.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/log.h"
#include "base/run_state.h"
#include "support/log_watch.h"

namespace {

class FreshRunState : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { base::ResetRunState(); }
};

void FailOnException(base::LogLevel level, const std::string& line) {
  if (level == base::LogLevel::kException && !support::ExpectedExceptions::AnyAlive()) {
    ADD_FAILURE() << "Logged exception: " << line;
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // The listener list takes ownership, so the bare `new` is not leaked.
  testing::UnitTest::GetInstance()->listeners().Append(new FreshRunState);
  // The subscription must stay in a variable to last through all tests.
  const auto watching = base::LineLogged().Subscribe(FailOnException);
  const int result = RUN_ALL_TESTS();
  base::WaitForFilesToReachTheDisk();  // As the game does when it ends.
  return result;
}
