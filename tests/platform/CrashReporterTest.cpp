#include "platform/CrashReporter.h"
#include "platform/Files.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

namespace {

TEST(CrashReporterDeathTest, ASignalOrAnUncaughtExceptionLeavesAReport) {
    const TempDir folder;
    const std::string report = folder.path + "/crash.txt";
    const auto crash = [&](void (*fault)()) {
        CrashReporter::Start(report, "emberwatch 1.0");
        std::thread(fault).join();
    };
    EXPECT_EXIT(crash([] { std::raise(SIGSEGV); }), testing::KilledBySignal(SIGSEGV), "");
    EXPECT_THAT(Files::Read(report), testing::StartsWith("emberwatch 1.0\nFatal signal: SIGSEGV\n"));
    EXPECT_EXIT(crash([] { throw std::runtime_error("boom"); }), testing::KilledBySignal(SIGABRT), "");
    EXPECT_THAT(Files::Read(report), testing::HasSubstr("Uncaught exception: boom\n"));
}

} // namespace
