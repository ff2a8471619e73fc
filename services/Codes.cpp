/*
 * Looks up a reward in a JSON file and records each redemption in the database, so that a
 * character gets a code's reward once. The lookup runs before the transaction begins, so an
 * unknown code never takes the write lock, and the reward is returned only after the commit.
 */
#include "services/Codes.h"

#include "core/Archive.h"
#include "services/Characters.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace Services {
namespace {

std::string UpperCase(std::string text) {
    for (char& letter : text)
        if (letter >= 'a' && letter <= 'z')
            letter += 'A' - 'a';
    return text;
}

std::optional<API::ResponseCDK> RewardOf(const Context& context, const std::string& code) {
    const std::filesystem::path path = std::filesystem::path(context.dataDir) / "codes.json";
    if (!std::filesystem::exists(path))
        return std::nullopt;
    try {
        const auto codes = nlohmann::json::parse(std::ifstream(path)).get<nlohmann::json::object_t>();
        // The names come in byte order, so of "ABC" and "abc" the first one's reward is given.
        for (const auto& [name, reward] : codes)
            if (UpperCase(name) == code)
                return FromJson<API::ResponseCDK>(reward.dump());
    } catch (const std::exception& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
    return std::nullopt;
}

} // namespace

API::ResponseCDK RedeemCode(const Context& context, const API::RequestCDK& request) {
    RequireID(request.uid);
    const std::string code = UpperCase(request.key);
    const std::optional<API::ResponseCDK> reward = RewardOf(context, code);
    if (!reward)
        throw Refusal("兑换码不存在");
    Database database(context, Database::Writes);
    // The table's primary key is (uid, code), so a repeat changes 0 rows and needs no query
    // beforehand.
    if (database.Run("insert or ignore into redemption values (?, ?)", request.uid, code) == 0)
        throw Refusal("该角色已经使用过此兑换码");
    database.Commit();
    return *reward;
}

} // namespace Services
