/*
 * Redeems gift codes: a code is checked, sent to the server, and its reward given when the reply
 * comes. Redeem passes the upper-cased text to CDKCode, whose callback calls Settle; that checks
 * the code again, lets Grant pick the handling by reward type, and records the code only after a
 * successful grant. The helpers check a reward before they change the game's state, so a refused
 * code is not recorded and can be entered again.
 */
#include "online/Redemption.h"

#include "core/Dispatcher.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/Prompter.h"
#include "core/Saturate.h"
#include "core/Tables.h"
#include "core/Text.h"
#include "core/UserModel.h"
#include "core/WebRequest.h"
#include "equipment/BagModel.h"
#include "online/MailModel.h"
#include "platform/Log.h"
#include "platform/Markup.h"

#include <locale>

namespace Redemption {
namespace {

using Define::CDKRewardType;
using Define::ResourceType;

/// Diamonds from a code count in the statistics as the videos that would have earned them.
constexpr int32_t DiamondsPerVideo = 1000;

struct ResourceReward {
    ResourceType resource;
    std::string_view name;
};

// The rewards that go into the bag as a plain amount. The two enums do not share their names:
// GaiMingQuan is stored as GaiMingKa. A type that is neither here nor handled by its own branch is
// refused as a bad reward.
const std::map<CDKRewardType, ResourceReward> ResourceRewards = {
    {CDKRewardType::QiangHuaShi, {ResourceType::QiangHuaShi, "强化石"}},
    {CDKRewardType::ShuaXinQuan, {ResourceType::ShuaXinQuan, "刷新券"}},
    {CDKRewardType::GaiMingQuan, {ResourceType::GaiMingKa, "改名卡"}},
    {CDKRewardType::JiNengShengJiShi, {ResourceType::JiNengShangXianShi, "技能上限石"}},
    {CDKRewardType::JiNengZhuanHuanShi, {ResourceType::JiNengZhuanHuanShi, "技能转换石"}},
};

Outcome Failure(std::string_view reason) {
    return Outcome::Refused("失败:" + Markup::Plain(reason));
}

Outcome BadReward() {
    return Failure("奖励内容有误");
}

template <class Amount>
Outcome Granted(const Amount& amount, std::string_view name) {
    return Outcome::Ok(fmt::format("成功兑换[{}]{}", Util::ToChinaNumber(amount), name));
}

/// The ids of a list separated by commas; nothing when one of them is no key of `table`.
template <class Key, class Value>
std::optional<std::vector<Key>> KeysIn(std::string_view list, const std::map<Key, Value>& table) {
    std::vector<Key> keys;
    // An empty list is a success with no keys, unlike nullopt; Make takes it as a wish for random
    // rolls.
    if (list.empty())
        return keys;
    for (const std::string_view id : Text::Split(list, ',')) {
        // Text that is no number becomes id 0, which the table then has to know. One unknown id
        // rejects the whole list.
        keys.push_back(Key{Text::ParseInt32(id).value_or(0)});
        if (!table.contains(keys.back()))
            return std::nullopt;
    }
    return keys;
}

/// The item that the server describes, made from its row; nothing when the game has no such item.
std::optional<Equipment> Make(Equipment item, const API::ResponseCDK_Equipment& record) {
    using EquipmentHelper::EquipmentPropHandlerMap;
    item.level = record.equipLevel;
    item.qualityLevel = Define::QualityType{record.equipQuality};
    item.enhanceLevel = record.equipEnhanceLevel;
    const auto props = KeysIn(record.equipBaseProps, EquipmentPropHandlerMap);
    const auto words = KeysIn(record.equipWords, WordSetting::insType);
    // The rolls need a known quality; the level must be one before the round raises it.
    if (!props || !words || !Contains(Define::QualityTypes, item.qualityLevel) || item.level < 0)
        return std::nullopt;

    item.InitPrepare();
    // Listed props take the place of the roll, but their values are still worked out from the
    // item, so its level and quality must be set by now. A prop listed twice stays one entry,
    // while a word listed twice is added twice.
    if (props->empty())
        item.InitBaseProp();
    for (const Define::PropType prop : *props)
        item.baseProps[prop] = EquipmentPropHandlerMap.at(prop)(item);
    if (words->empty())
        item.InitWords();
    for (const Define::WordID word : *words)
        item.words2.push_back(WordSetting::insType.at(word));
    // As a save would be refused with it.
    try {
        item.Validate();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return item;
}

Outcome GrantEquipment(const std::vector<API::ResponseCDK_Equipment>& equips) {
    if (equips.empty())
        return BadReward();
    // Only the first entry of the list is given. An id without a row gets a message of its own, to
    // tell it from a faulty description.
    const std::optional<Equipment> row = Equipment::FindRow(equips.front().equipID);
    if (!row)
        return Outcome::Refused("兑换的装备不存在,请进Q群联系开发者.");
    const std::optional<Equipment> item = Make(*row, equips.front());
    if (!item)
        return BadReward();
    Global::bagModel->AddItem(*item, false);
    Dispatcher::Instance().BroadEvent(Define::NoticeType::AddItem, *item);
    // The message is shown here and the outcome carries none, so CDKCode does not queue a second
    // one.
    Util::ShowFloatMsg(fmt::format("成功兑换装备[{}]", item->ColoredName()));
    return Outcome::Ok();
}

Outcome GrantMoney(const std::string& digits) {
    if (digits.empty())
        return BadReward();
    const std::optional<BigInt> money = BigInt::Parse(digits);
    if (!money) {
        Log::Error("奖励的金币数量转换错误:\"moneyNum\" should be a whole number");
        return Outcome::Refused();
    }
    // Zero passes; only a negative sum is refused.
    if (money->Sign() < 0)
        return BadReward();
    Global::userModel->addMoney(*money, false);
    return Granted(*money, "金币");
}

Outcome GrantHeroes(const std::vector<API::ResponseCDK_HeroItem>& heros) {
    // All or nothing: one unplayable hero refuses the whole list, as MailModel::Validate would
    // throw for a mail that held it. The others all go into a single mail, and each joins the
    // party only when it is taken from there.
    if (heros.empty() || !std::ranges::all_of(heros, Util::IsPlayable))
        return BadReward();
    Mail mail{.title = "佣兵发放", .content = "恭喜你获得佣兵"};
    for (const API::ResponseCDK_HeroItem& hero : heros)
        mail.items.push_back({.type = MaillItemType::Hero, .hero = hero});
    Global::mailModel->mailList.push_back(std::move(mail));
    Dispatcher::Instance().BroadEvent(Define::NoticeType::ReflushMaill);
    return Outcome::Ok("兑换成功，请到邮箱界面中领取");
}

/// The rewards that are a number of something.
Outcome GrantAmount(CDKRewardType type, std::optional<int32_t> amount) {
    if (!amount || *amount < 0)
        return BadReward();
    const int32_t num = *amount;
    if (type == CDKRewardType::Diamond) {
        UserModel& user = *Global::userModel;
        user.addDiamond(num);
        // Whole thousands count: 2500 diamonds add 2 videos, and 999 add none.
        user.adNum = SaturatingAdd(user.adNum, num / DiamondsPerVideo);
        return Outcome::Ok(fmt::format("成功兑换{}钻石", Util::ToChinaNumber(num)));
    }
    if (type == CDKRewardType::TaiTanShi) {
        ShenDianUtil::AddTaiTanShi(num);
        return Granted(num, "泰坦石");
    }
    const auto reward = ResourceRewards.find(type);
    // Also catches type numbers that the game does not know, since Grant sends here whatever its
    // own cases do not name.
    if (reward == ResourceRewards.end())
        return BadReward();
    Global::bagModel->AddResource(reward->second.resource, num);
    return Granted(num, reward->second.name);
}

Outcome Grant(const API::ResponseCDK& reply) {
    if (!reply.rewardType)
        return BadReward();
    switch (const CDKRewardType type{*reply.rewardType}) {
    case CDKRewardType::VIP:
        Global::userModel->isVIP = true;
        return Outcome::Ok("恭喜你成为尊贵的免广告VIP~");
    case CDKRewardType::Equip: return GrantEquipment(reply.equips);
    case CDKRewardType::Money: return GrantMoney(reply.moneyNum);
    case CDKRewardType::Hero: return GrantHeroes(reply.heros);
    default: return GrantAmount(type, reply.num);
    }
}

// Asked twice for each typed code: before it is sent, to spare the request, and again in Settle,
// when the reward is about to be given.
Outcome CanRedeem(const std::string& key) {
    return hasExchange(key) ? Outcome::Refused("对不起,该兑换码已经兑换过了.") : Outcome::Ok();
}

Outcome Settle(const std::string& key, const API::ResponseCDK& reply) {
    if (reply.code != API::Success)
        return Failure(reply.message);
    // The code may have been sent twice before the first reply came.
    if (Outcome check = CanRedeem(key); !check)
        return check;
    Outcome outcome = Grant(reply);
    if (outcome)
        Global::userModel->giftRecord.push_back(key);
    return outcome;
}

} // namespace

bool hasExchange(const std::string& key) {
    return Contains(Global::userModel->giftRecord, key);
}

Outcome Redeem(std::string input, std::function<void()> onGranted) {
    if (input.empty())
        return Outcome::Refused("兑换码不能为空");
    // One code typed in different cases must match a single entry of `giftRecord`: "abc1" and
    // "ABC1" are the same. The classic locale changes only ASCII letters, so the result does not
    // depend on the device's language.
    for (char& letter : input)
        letter = std::toupper(letter, std::locale::classic());
    if (Outcome check = CanRedeem(input); !check)
        return check;
    return CDKCode(input, std::move(onGranted));
}

// Sends the key exactly as given, and Settle records it in that form, so a direct caller should
// pass it in upper case to match what Redeem looks up. Ok means only that the request has left;
// the result comes later as a floating message. `onGranted` is called without a test, so it must
// not be empty.
Outcome CDKCode(const std::string& key, std::function<void()> onGranted) {
    if (key.empty())
        return Outcome::Refused("key不能为空");
    const API::RequestCDK request{Global::userModel->UID, key, Define::BundleVersionCode};
    // The key is captured by value, because the reference may be gone when the reply arrives.
    WebRequest::Call(request, [key, onGranted](const auto& reply) {
        // Without a reply nothing is given, shown or recorded.
        if (!reply)
            return;
        const Outcome outcome = Settle(key, *reply);
        if (!outcome.message.empty())
            Util::ShowFloatMsgInQueue(outcome.message);
        if (outcome)
            onGranted();
    });
    return Outcome::Ok();
}

} // namespace Redemption
