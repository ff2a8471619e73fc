#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace {

/// Fails every test that logged an error and did not claim it with LogWatch::Take.
class FailOnLoggedErrors final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : LogWatch::TakeErrors())
            ADD_FAILURE() << "logged error: " << error;
        LogWatch::Clear();
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
    LogWatch::Start();
    return RUN_ALL_TESTS();
}
