/*
 * Refuses a request by throwing at the first check that fails. The ID's form comes before its
 * birth date, since BirthOf parses digits that only IsWellFormed has established.
 */
#include "services/RealName.h"

#include <array>
#include <chrono>

namespace Services {
namespace {

using namespace std::chrono;

constexpr years AdultAge{18};
constexpr year EarliestBirth{1900};

/// An ID is 17 digits, each with its weight, and a check character.
constexpr std::array Weights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view CheckCharacters = "10X98765432";

bool IsWellFormed(const std::string& id) {
    // The search gives 17 when only the check character is no digit, and npos when all are digits;
    // both pass.
    if (id.size() != Weights.size() + 1 || id.find_first_not_of("0123456789") < Weights.size())
        return false;
    size_t sum = 0;
    for (size_t index = 0; index < Weights.size(); ++index)
        sum += Weights[index] * (id[index] - '0');
    return (id.back() == 'x' ? 'X' : id.back()) == CheckCharacters[sum % CheckCharacters.size()];
}

year_month_day BirthOf(const std::string& id) {
    return year(std::stoi(id.substr(6, 4))) / std::stoi(id.substr(10, 2)) / std::stoi(id.substr(12, 2));
}

} // namespace

API::RenZhengResponse CheckRealName(const Context& context, const API::RenZhengRequest& request) {
    if (request.name.empty())
        throw Refusal("姓名不能为空");
    if (!IsWellFormed(request.id) || !BirthOf(request.id).ok() || BirthOf(request.id).year() < EarliestBirth)
        throw Refusal("身份证号码有误");
    const year_month_day today = floor<days>(sys_seconds(seconds(context.now + ZoneSeconds)));
    // A birth on 2004-02-29 gives 2022-02-29, which is no real day but still compares field by
    // field, so its holder passes from 2022-03-01.
    if (today < BirthOf(request.id) + AdultAge)
        throw Refusal("未满18周岁");
    return {};
}

} // namespace Services
