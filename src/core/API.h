#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

class Archive;

/// The records of the game server. Their names, spelling and order are the protocol. A request is posted as
/// JSON to its `Path`, and answered with its `Reply` if the game reads one.
namespace API {

inline constexpr int32_t Success = 1000;

/// How most replies begin. Any code but Success is a refusal, explained by the message.
struct Response {
    int32_t code = 0;
    std::string message;

    void Serialize(Archive& archive);
};

// The network clock.

/// Milliseconds since 1970 UTC, as text.
struct ResponseTimeData {
    std::string t;

    void Serialize(Archive& archive);
};

struct ResponseTime {
    ResponseTimeData data;

    void Serialize(Archive& archive);
};

/// `sysTime2` is the date and time in UTC+8.
struct ReponseTimeSuning {
    std::string sysTime1;
    std::string sysTime2;

    void Serialize(Archive& archive);
};

// Start-up and absence.

struct ResponseVersionInfoV2 {
    int32_t minBundleVersion = 0;
    int32_t curBundleVersion = 0;

    void Serialize(Archive& archive);
};

struct RequestVersionInfoV2 {
    static constexpr const char* Path = "/version_v2";
    using Reply = ResponseVersionInfoV2;

    std::string uid;
    std::string deviceID;
    int32_t bv = 0;

    void Serialize(Archive& archive);
};

struct OfflineTimeRequest {
    static constexpr const char* Path = "/offline";

    std::string uid;
    std::string deviceID;
    int32_t offlineSecond = 0;
    int32_t offlineTime = 0;

    void Serialize(Archive& archive);
};

using RenZhengResponse = Response;

/// The real-name check.
struct RenZhengRequest {
    static constexpr const char* Path = "/RZ";
    using Reply = RenZhengResponse;

    std::string id;
    std::string name;
    std::string deviceID;

    void Serialize(Archive& archive);
};

// Rank boards and the assist character.

/// A character's statistics, and a row of a board. docs/services.md explains the short names.
struct RankData {
    std::string uid;
    int32_t headImgID = 0;
    std::string deviceID;
    std::string name;
    int32_t round = 0;
    int32_t bossID = 0;
    int32_t totalPlayTime = 0;
    int32_t adNum = 0;
    int32_t bundleVersionCode = 0;
    int32_t platform = 0;
    int64_t level = 0;
    int32_t charaCreateTime = 0;
    std::string attack;
    int32_t tp = 0;
    int32_t mtp = 0;
    int32_t me = 0;
    std::string dm;
    int32_t df = 0;
    int32_t yc = 0;
    int32_t ep = 0;
    int32_t ep2 = 0;
    int32_t wp = 0;
    int32_t mwp = 0;
    int32_t tjr = 0;
    int32_t bg = 0;
    int64_t myl = 0;
    int64_t diamond = 0;
    int64_t qiangHuaShi = 0;
    int64_t shuaXinQuan = 0;
    int64_t jiNengShangXianShi = 0;
    int64_t jiNengZhuanHuanShi = 0;
    int64_t taiTanShi = 0;
    int64_t consumeDiamond = 0;
    int64_t consumeQiangHuaShi = 0;
    int64_t consumeShuaXinQuan = 0;
    int64_t consumeJiNengShangXianShi = 0;
    int64_t consumeJiNengZhuanHuanShi = 0;
    int64_t consumeTaitanShi = 0;
    int32_t zhufu1 = 0;
    int32_t zhufu2 = 0;
    int32_t zhufu3 = 0;
    int32_t zhufu4 = 0;
    int32_t zhufu5 = 0;
    std::string rs;

    void Serialize(Archive& archive);
};

/// The values between `least` and `most`, both included.
template <class Number>
struct Bounds {
    Number least;
    Number most;

    constexpr bool Hold(Number value) const { return value >= least && value <= most; }
};

// What a rank record can hold: a boss of a round, and the round and the lead's level as the game counts them
// from a new character on. It never lowers them, and stops where their numbers are full.
inline constexpr Bounds<int32_t> RankBossIDs{1, 26};
inline constexpr Bounds<int32_t> RankRounds{0, std::numeric_limits<int32_t>::max()};
inline constexpr Bounds<int64_t> RankLevels{1, std::numeric_limits<int64_t>::max()};

/// `data` is an encrypted RankData.
struct RequestTop {
    static constexpr const char* Path = "/rank_v2";

    std::string data;

    void Serialize(Archive& archive);
};

/// `selfRank` counts from 0, and is -1 for a player who is not on the board.
struct ResponseRankList : Response {
    int32_t selfRank = 0;
    int32_t days = 0;
    std::vector<RankData> listData;

    void Serialize(Archive& archive);
};

struct RequestRankList {
    static constexpr const char* Path = "/rank_list";
    using Reply = ResponseRankList;

    std::string uid;
    std::string deviceID;
    int32_t rankType = 0;

    void Serialize(Archive& archive);
};

struct AssistInfo {
    std::string name;
    int32_t sex = 0;
    int32_t headImgID = 0;
    int32_t rank = 0;
    std::string attack;

    void Serialize(Archive& archive);
};

struct CallingAssistResponse : Response {
    AssistInfo info;

    void Serialize(Archive& archive);
};

struct CallingAssistRequest {
    static constexpr const char* Path = "/callAssist";
    using Reply = CallingAssistResponse;

    std::string uid;

    void Serialize(Archive& archive);
};

// Redemption codes.

/// The two texts are ids separated by commas.
struct ResponseCDK_Equipment {
    int32_t equipID = 0;
    int32_t equipLevel = 0;
    int32_t equipQuality = 0;
    int32_t equipEnhanceLevel = 0;
    std::string equipWords;
    std::string equipBaseProps;

    void Serialize(Archive& archive);
};

struct ResponseCDK_HeroItem_Skill {
    int32_t skillID = 0;
    int32_t skillLevel = 0;
    int32_t maxSkillLevel = 0;

    void Serialize(Archive& archive);
};

struct ResponseCDK_HeroItem {
    int32_t id = 0;
    std::string name;
    int32_t headImgID = 0;
    int32_t sex = 0;
    int32_t qualify = 0;
    int32_t level = 0;
    int32_t attack = 0;
    int32_t speed = 0;
    int32_t crit = 0;
    int32_t critHurt = 0;
    std::vector<ResponseCDK_HeroItem_Skill> skills;

    void Serialize(Archive& archive);
};

/// A reward that lacks its members cannot be granted, so their absence is kept.
struct ResponseCDK : Response {
    std::optional<int32_t> rewardType;
    std::optional<int32_t> num;
    std::string moneyNum;
    std::vector<ResponseCDK_Equipment> equips;
    std::vector<ResponseCDK_HeroItem> heros;

    void Serialize(Archive& archive);
};

struct RequestCDK {
    static constexpr const char* Path = "/CDK_v2";
    using Reply = ResponseCDK;

    std::string uid;
    std::string key;
    int32_t bv = 0;

    void Serialize(Archive& archive);
};

// Cloud saves.

/// `sign` authorises one request to the store.
struct SignResponse : Response {
    std::string sign;

    void Serialize(Archive& archive);
};

using QueryCloudSaveResponse = SignResponse;
using GetCloudSaveResponse = SignResponse;
using PutCloudSaveResponse = SignResponse;

struct QueryCloudSaveRequest {
    static constexpr const char* Path = "/queryCloudSave";
    using Reply = QueryCloudSaveResponse;

    std::string deviceID;
    std::string uid;

    void Serialize(Archive& archive);
};

struct GetCloudSaveRequest {
    static constexpr const char* Path = "/getCloudSave";
    using Reply = GetCloudSaveResponse;

    std::string deviceID;
    std::string uid;
    std::string account;

    void Serialize(Archive& archive);
};

struct PutCloudSaveRequest {
    static constexpr const char* Path = "/putCloudSave";
    using Reply = PutCloudSaveResponse;

    std::string deviceID;
    std::string uid;
    int32_t process = 0;
    int32_t round = 0;
    bool isVip = false;

    void Serialize(Archive& archive);
};

// Accounts.

using RegisterResponse = Response;
using ChangePasswordResponse = Response;
using BindUidResponse = Response;

struct BindCharaInfo {
    std::string uid;
    int32_t headImg = 0;
    std::string nickname;
    int32_t round = 0;

    void Serialize(Archive& archive);
};

struct LoginResponse : Response {
    bool isBindChara = false;
    BindCharaInfo bindCharaInfo;

    void Serialize(Archive& archive);
};

struct LoginRequest {
    static constexpr const char* Path = "/login";
    using Reply = LoginResponse;

    std::string account;
    std::string password;
    std::string deviceID;

    void Serialize(Archive& archive);
};

struct RegisterRequest {
    static constexpr const char* Path = "/register";
    using Reply = RegisterResponse;

    std::string account;
    std::string password;
    std::string deviceID;

    void Serialize(Archive& archive);
};

struct ChangePasswordRequest {
    static constexpr const char* Path = "/changePassword";
    using Reply = ChangePasswordResponse;

    std::string account;
    std::string oldPassword;
    std::string newPasswrod;

    void Serialize(Archive& archive);
};

struct BindUidRequest {
    static constexpr const char* Path = "/bindUid";
    using Reply = BindUidResponse;

    std::string account;
    std::string uid;
    std::string deviceID;

    void Serialize(Archive& archive);
};

struct GetAccountInfoResponse : Response {
    std::string lastLoginDeviceID;

    void Serialize(Archive& archive);
};

struct GetAccountInfoRequest {
    static constexpr const char* Path = "/getAccountInfo";
    using Reply = GetAccountInfoResponse;

    std::string account;

    void Serialize(Archive& archive);
};

} // namespace API
