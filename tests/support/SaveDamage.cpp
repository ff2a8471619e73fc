/*
 * Prepares a varied game to save, and damages the document of a save at random. DamageDocument
 * makes one or two changes through Mutate, which picks a place, gets a replacement from
 * HostileValue and edits the document with a JSON patch. Each choice in the damage is drawn from
 * the caller's generator, so the same seed and document give the same damage, and adding or moving
 * a draw changes what a seed does.
 */
#include "support/SaveDamage.h"

#include "core/Global.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"
#include "heroes/HeroModel.h"
#include "heroes/RecruitModel.h"
#include "online/MailModel.h"
#include "support/LateGame.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

Json HostileValue(const Json& old, std::mt19937& random) {
    static const Json Numbers = Json::parse(R"([0, 1, -1, 2, 5, 7, 27, 100, 101, -100, 1001, 1999, 9005,
        10001, 65536, 999999, 2147483647, -2147483648, 9223372036854775807, -9223372036854775808, 0.5,
        1e38, -1e38, 1e308, -1e308])");
    static const Json Texts = Json::parse(R"(["", "0", "-1", "0.5", "x", "<color=red>", "{}", "2147483647",
        "9223372036854775807", "-9999999999999999999999999999", "9999999999999999999999999999999999",
        "0001-01-01 00:00:00", "9999-12-31 23:59:59", "JuDuWord", "BuffKuangNu"])");
    static const Json Others = Json::parse(R"([null, true, false, [], {}, [null], [{}], {"0": 0}])");

    // Mostly of the right type, which gets past the reader.
    const bool keepsType = random() % 10 > 0;
    // Nine times in ten the type is kept, and for a flag that leaves only the opposite value.
    if (keepsType && old.is_boolean())
        return !old.get<bool>();
    // Nulls, arrays and objects have no list of their own, so they draw from Others even when the
    // type is to be kept.
    const Json& choices = !keepsType ? Others : old.is_number() ? Numbers : old.is_string() ? Texts : Others;
    return choices[random() % choices.size()];
}

std::string Mutate(Json& mutant, std::mt19937& random) {
    // Each kind of field is as likely as the next, however many items or skills have one.
    std::map<std::string, std::vector<std::string>> fieldsByKind;
    const Json leaves = mutant.flatten();
    for (const auto& [field, value] : leaves.items()) {
        std::string kind = field;
        // Dropping the digits removes array indices: "/items/3/level" and "/items/12/level" both
        // become "/items//level" and share one kind.
        std::erase_if(kind, [](char character) { return character >= '0' && character <= '9'; });
        fieldsByKind[kind].push_back(field);
    }
    const auto& fields =
        std::next(fieldsByKind.begin(), static_cast<int>(random() % fieldsByKind.size()))->second;
    Json::json_pointer path(fields[random() % fields.size()]);
    // One time in six the target moves up to the record around it, and perhaps further:
    // "/items/3/level", "/items/3", "/items". It stops below the root, so the whole document is
    // never the target.
    while (random() % 6 == 0 && !path.parent_pointer().empty())
        path = path.parent_pointer();

    Json change = {
        {"op", "replace"}, {"path", path.to_string()}, {"value", HostileValue(mutant[path], random)}};
    // One change in eight is a removal. Of the rest, half of those that hit an array element copy
    // it onto its own index, which inserts and does not overwrite: [a, b] with /1 copied becomes
    // [a, b, b]. Otherwise the replacement stands.
    if (random() % 8 == 0)
        change = {{"op", "remove"}, {"path", path.to_string()}};
    else if (mutant[path.parent_pointer()].is_array() && random() % 2 == 0)
        change = {{"op", "copy"}, {"from", path.to_string()}, {"path", path.to_string()}};
    mutant.patch_inplace(Json::array({change}));
    return change.dump();
}

} // namespace

void MakeGameWorthDamaging() {
    MakeLateGame({.heroes = 3, .bagItems = 7});
    Global::heroModel->heroList.back().upgrade(10000); // far enough for a promotion
    UserModel& user = *Global::userModel;
    user.isAutoNextBoss = true;
    user.tmpAssistInfo = AssistInfo{{.name = "路人", .attack = "100"}, 100};
    // Ends an hour ahead of the game's time, so the assist is still running when the game is
    // saved.
    user.assistEndTime = TimeManager::WebTime + GameTime::Hour;
    Global::recruitModel->FlushRecruitHeros(1);
    const MailAttachment hero = {.type = MaillItemType::Hero,
                                 .hero = {.level = 1, .skills = {{.skillID = 1501}}}};
    Global::mailModel->mailList = {{.items = {hero}}, {.items = {hero}}};
}

std::string DamageDocument(Json& document, std::mt19937& random) {
    std::string changes;
    // The second change is picked from the document as the first left it, so it may hit the same
    // place.
    for (size_t count = 1 + random() % 2; count > 0; --count)
        changes += Mutate(document, random);
    return changes;
}
