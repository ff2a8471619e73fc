/*
 * Gathers the player's statistics into one API::RankData, encrypts its JSON and posts it as
 * Base64. SendRankInfo first raises the stored best attack, so that AddProfile copies the new
 * value, and then starts from RankBoard::OwnRow for the other helpers to fill in. Worn and bagged
 * equipment both go through AddItem, whose sums and maxima run on from the party to the bag, so
 * each send needs a fresh record.
 */
#include "online/RankService.h"

#include "BuildSettings.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/Saturate.h"
#include "core/Text.h"
#include "core/UserModel.h"
#include "core/WebRequest.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"
#include "online/RankBoard.h"
#include "platform/Log.h"
#include "platform/Machine.h"

#include <openssl/evp.h>

namespace Util {
namespace {

// Starting from 0 and 0, the values 3 and 5 give a sum of 8 and a highest of 5. The sum stops at
// the int32 limit and does not wrap.
void Tally(int32_t value, int32_t& sum, int32_t& highest) {
    sum = SaturatingAdd(sum, value);
    highest = std::max(highest, value);
}

void AddItem(API::RankData& record, const Equipment& item) {
    record.me = std::max(record.me, item.enhanceLevel);
    for (const SkillModelItem& skill : item.skills)
        Tally(skill.level, record.ep, record.ep2);
    for (const EquipmentWord& word : item.words2)
        Tally(word->PropNum(), record.wp, record.mwp);
}

void AddParty(API::RankData& record, const HeroModel& party) {
    // The lead is in `heroList` but is not counted: a party of four gives 3.
    record.yc = static_cast<int32_t>(party.heroList.size()) - 1;
    record.rs = ToChinaNumber(party.GetLead().rawAttack());
    for (const Hero& hero : party.heroList) {
        // The lead's own level is already in the row from OwnRow, so this maximum is over the
        // companions. The lead's skills and equipment do count in the tallies below.
        if (!hero.IsLead())
            record.myl = std::max(record.myl, hero.level);
        for (const SkillModelItem& skill : hero.heroSkills)
            Tally(skill.level, record.tp, record.mtp);
        for (const auto& [slot, item] : hero.equipments)
            AddItem(record, item);
    }
}

void AddBag(API::RankData& record, const BagModel& bag) {
    for (const Equipment& item : bag.equipmentList)
        AddItem(record, item);
    record.bg = GetBagGridCount();
    record.qiangHuaShi = bag.Amount(Define::ResourceType::QiangHuaShi);
    record.shuaXinQuan = bag.Amount(Define::ResourceType::ShuaXinQuan);
    record.jiNengShangXianShi = bag.Amount(Define::ResourceType::JiNengShangXianShi);
    record.jiNengZhuanHuanShi = bag.Amount(Define::ResourceType::JiNengZhuanHuanShi);
}

void AddProfile(API::RankData& record, const UserModel& user) {
    record.uid = user.UID;
    record.totalPlayTime = user.playTotalTime;
    record.adNum = user.adNum;
    record.charaCreateTime = user.createTime;
    record.attack = user.maxAttack;
    record.dm = user.dm;
    record.df = user.dailyFlushBossTimes;
    record.tjr = user.tjr;
    // The record's field is narrower than the balance: 3,000,000,000 is sent as 2,147,483,647.
    record.diamond = std::min<int64_t>(user.diamond2.Get().ToInt64(), std::numeric_limits<int32_t>::max());

    // These totals are kept as decimal text; text that does not parse is sent as 0.
    const auto count = [](const std::string& digits) { return Text::ParseInt64(digits).value_or(0); };
    record.taiTanShi = count(user.taiTanShiNum);
    record.consumeDiamond = count(user.consumeDiamond2);
    record.consumeQiangHuaShi = count(user.consumeQiangHuaShi2);
    record.consumeShuaXinQuan = count(user.consumeShuaXinQuan2);
    record.consumeJiNengShangXianShi = count(user.consumeJiNengShangXianShi2);
    record.consumeJiNengZhuanHuanShi = count(user.consumeJiNengZhuanHuanShi2);
    record.consumeTaitanShi = count(user.consumeTaiTanShi);

    // Looked up before `at`, which would throw for a missing type; that one is reported as level
    // 0.
    const auto level = [&](ZhuFuType type) {
        return user.zhufu.contains(type) ? user.zhufu.at(type)->Level() : 0;
    };
    record.zhufu1 = level(ZhuFuType::ZhanShenZhuFu);
    record.zhufu2 = level(ZhuFuType::LiShenZhuFu);
    record.zhufu3 = level(ZhuFuType::XingYunZhuFu);
    record.zhufu4 = level(ZhuFuType::JingQianZhuFu);
    record.zhufu5 = level(ZhuFuType::ShiKongBaoHu);
}

// The stored best never falls: the larger of it and the lead's present attack is written back.
// Stored text that cannot be parsed counts as 0.
void RaiseMaxAttack(UserModel& user) {
    const BigInt measured = Global::heroModel->GetLead().Attack(Define::AttackType::Statistics).num;
    user.maxAttack = std::max(measured, BigInt::Parse(user.maxAttack).value_or(0)).ToString();
}

std::vector<unsigned char> Encrypt(std::string_view text, std::string_view key) {
    const EVP_CIPHER* cipher = EVP_aes_256_ecb();
    // OpenSSL takes the key as a bare pointer and reads 32 bytes from it, so a shorter key would
    // be read past its end.
    if (std::cmp_not_equal(key.size(), EVP_CIPHER_key_length(cipher)))
        throw std::invalid_argument("the key is not 32 bytes long");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> aes(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
    const auto bytes = [](std::string_view of) { return reinterpret_cast<const unsigned char*>(of.data()); };
    // Padding adds 1 to 16 bytes, a whole block when the text already fills its last one, so the
    // buffer must be larger than the text.
    std::vector<unsigned char> encrypted(text.size() + EVP_MAX_BLOCK_LENGTH);
    int size = 0;
    int lastSize = 0;
    // Update writes the full blocks and Final the padded last one behind them: 20 bytes of text
    // give 16 and 16, so 32 in all. There is no IV because ECB uses none.
    if (!aes || !EVP_EncryptInit_ex(aes.get(), cipher, nullptr, bytes(key), nullptr) ||
        !EVP_EncryptUpdate(aes.get(), encrypted.data(), &size, bytes(text), static_cast<int>(text.size())) ||
        !EVP_EncryptFinal_ex(aes.get(), encrypted.data() + size, &lastSize))
        throw std::runtime_error("AES failed");
    encrypted.resize(size + lastSize);
    return encrypted;
}

std::string ToBase64(const std::vector<unsigned char>& bytes) {
    // The macro leaves room for line breaks and a terminating zero. EVP_EncodeBlock writes no
    // breaks, and its result leaves out the zero, so 32 bytes become exactly 44 characters.
    std::vector<unsigned char> text(EVP_ENCODE_LENGTH(bytes.size()));
    const int size = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + size};
}

} // namespace

void SendRankInfo() {
    RaiseMaxAttack(*Global::userModel);
    API::RankData record = RankBoard::OwnRow();
    record.deviceID = Machine::Current().deviceID;
    record.bundleVersionCode = Define::BundleVersionCode;
    AddProfile(record, *Global::userModel);
    AddParty(record, *Global::heroModel);
    AddBag(record, *Global::bagModel);
    WebRequest::Call(API::RequestTop{AesEncryptor_Base64(ToJson(record), BuildSettings::RankKey)});
}

std::string AesEncryptor_Base64(std::string_view text, std::string_view key) {
    try {
        return ToBase64(Encrypt(text, key));
    } catch (const std::exception& error) {
        Log::Error("数据加密失败:", error);
        return {};
    }
}

} // namespace Util
