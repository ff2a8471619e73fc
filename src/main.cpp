/*
 * Starts the desktop game: reads the options, opens the data folder, starts crash reporting,
 * connects the servers and runs the window until it ends.
 */
#include "BuildSettings.h"
#include "core/Global.h"
#include "platform/CommandLine.h"
#include "platform/CrashReporter.h"
#include "platform/DataFolder.h"
#include "platform/qt/DesktopHost.h"
#include "platform/qt/OpenGLProbe.h"
#include "shell/Servers.h"
#include "shell/ui/Launch.h"
#include "widgets/ScreenPrompter.h"

#include <fmt/core.h>

// The try block covers the whole body, so an exception from any step is printed to stderr and
// gives a failing exit code.
int main(int argc, char** argv) try {
    // The game runs itself as the renderer's probe, which must not touch the data folder.
    if (argc == 2 && argv[1] == OpenGLProbe::Flag)
        OpenGLProbe::Run();
    auto options = ReadOptions(argc, argv, {"--data-dir", "--server"},
                               "usage: emberwatch [--data-dir DIR] [--server URL]");
    const DataFolder folder(options.contains("--data-dir") ? options["--data-dir"] : DataFolder::Standard());
    CrashReporter::Start(folder.path + "/crash.txt",
                         fmt::format("{} {}", BuildSettings::CrashAppID, Define::Version));
    // Held in a local so that the services last until RunOnDesktop returns.
    const auto services = ConnectServers(options["--server"], {.dataDir = folder.path});

    return RunOnDesktop(folder.path, [] {
        // The globals are reset before the prompter is set and the first view opens.
        Global::Reset();
        Global::prompter = std::make_shared<ScreenPrompter>();
        Launch::Open();
    });
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
