/*
 * Walks the arguments in pairs, a name and then its value; a repeated name keeps the later value.
 */
#include "platform/CommandLine.h"

#include <algorithm>
#include <stdexcept>

std::map<std::string, std::string>
ReadOptions(int argc, char** argv, std::initializer_list<std::string_view> names, const char* usage) {
    std::map<std::string, std::string> options;
    for (int index = 1; index < argc; index += 2) {
        // A last name without a value is refused before argv is read past it.
        if (index + 1 == argc || std::find(names.begin(), names.end(), argv[index]) == names.end())
            throw std::invalid_argument(usage);
        options[argv[index]] = argv[index + 1];
    }
    return options;
}
