#include "platform/CommandLine.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"

#include <cstdio>
#include <iostream>

namespace {

constexpr const char* Usage = "usage: playtest [--data-dir DIR] [--server URL] [--seed N] [--size WxH]";

Driver::Options ReadDriverOptions(int argc, char** argv) {
    auto given = ReadOptions(argc, argv, {"--data-dir", "--server", "--seed", "--size"}, Usage);
    // Never the player's own folder by default: game time runs ahead of the calendar here.
    given.try_emplace("--data-dir", DataFolder::Standard() + "-playtest");
    given.try_emplace("--seed", "1");
    given.try_emplace("--size", "750x1334");

    Driver::Options options{.dataDir = given["--data-dir"], .server = given["--server"]};
    if (std::sscanf(given["--seed"].c_str(), "%d", &options.seed) != 1 ||
        std::sscanf(given["--size"].c_str(), "%4dx%4d", &options.width, &options.height) != 2 ||
        options.width < 1 || options.height < 1)
        throw std::invalid_argument(Usage);
    return options;
}

} // namespace

int main(int argc, char** argv) try {
    Driver driver(ReadDriverOptions(argc, argv));
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << RunCommand(driver, line) << std::endl;
        // Whoever drives it may hold its input open, waiting for it to end.
        if (IsQuit(line))
            break;
    }
    driver.Quit();
    return driver.Host().ExitStatus().value_or(EXIT_SUCCESS);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
