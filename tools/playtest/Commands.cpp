/*
 * Turns one line of text into one operation on the Driver and one line of JSON. RunCommand passes
 * the line to Run, which splits off the command word, calls the matching operation and adds to the
 * answer where there is something to tell. What cannot be done is thrown as std::runtime_error,
 * which RunCommand turns into an answer of its own.
 */
#include "playtest/Commands.h"

#include "playtest/Driver.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace {

using Json = nlohmann::ordered_json;

// Keeps the cast to int in `choose` within range, and also turns away infinity.
constexpr double LargestNumber = 1e9;

// The character at `space` is dropped. Without one the second part is empty, so a `hold` that
// lacks its number fails in Number.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, size_t space) {
    if (space == std::string_view::npos)
        return {text, ""};
    return {text.substr(0, space), text.substr(space + 1)};
}

// The whole text has to be a number: "5s", "-1" and an empty text throw, and so does "nan", which
// fails both comparisons.
double Number(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !(number >= 0 && number <= LargestNumber))
        throw std::runtime_error("expected a number that is not negative");
    return number;
}

Json Nodes(Driver& driver) {
    Json nodes = Json::array();
    for (const HeadlessHost::NodeInfo& node : driver.Host().Tree())
        nodes.push_back({{"path", node.path}, {"text", node.text}, {"enabled", node.enabled}});
    return nodes;
}

void Run(Driver& driver, std::string_view line, Json& answer) {
    const auto [command, rest] = SplitAt(line, line.find(' '));
    // A path may hold spaces, so a number after it is split off at the last one.
    const auto [path, number] = SplitAt(rest, rest.rfind(' '));
    // This and the next two commands are tested before HasQuit, so they are still accepted once
    // the game has quit.
    if (command == "tree") {
        answer["nodes"] = Nodes(driver);
    } else if (command == "shot") {
        driver.Shot(std::string(rest));
    } else if (command == "quit") {
        driver.Quit();
    } else if (driver.HasQuit()) {
        throw std::runtime_error("the game has quit");
    } else if (command == "tap") {
        driver.Tap(rest);
    } else if (command == "hold") {
        driver.Hold(path, Number(number));
    } else if (command == "type") {
        const auto [field, text] = SplitAt(rest, rest.find(' '));
        driver.Type(field, text);
    } else if (command == "choose") {
        driver.Choose(path, static_cast<int>(Number(number)));
    } else if (command == "slide") {
        driver.Slide(path, Number(number));
    } else if (command == "wait") {
        driver.Wait(Number(rest));
    } else if (command == "pause") {
        driver.Pause();
    } else if (command == "resume") {
        driver.Resume();
    } else {
        throw std::runtime_error("unknown command");
    }
}

} // namespace

bool IsQuit(std::string_view line) {
    return SplitAt(line, line.find(' ')).first == "quit";
}

std::string RunCommand(Driver& driver, std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Run(driver, line, answer);
        answer["toasts"] = driver.TakeToasts();
    } catch (const std::runtime_error& error) {
        // Replaces all that Run had put in. The toasts have not been taken, so they come with the
        // next command that succeeds.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    if (driver.HasQuit())
        answer["quit"] = true;
    // Without an indent the answer stays on one line; `replace` puts a substitute for invalid
    // UTF-8, where the default would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
