/*
 * Maps each protocol record to its keys by handing an Archive the name and the member side by
 * side. One method serves both directions: RankData, for example, is sent as a player's own record
 * and received as a row of a board. Records nest by passing a member that has its own Serialize,
 * and replies that extend Response call its Serialize first. The quoted names are the contract
 * with the server, so a member may be renamed freely but its key may not.
 */
#include "core/API.h"

#include "core/Archive.h"

namespace API {

// A fresh record has code 0, which is not Success (1000), so a reply that was never filled in
// reads as a refusal.
void Response::Serialize(Archive& archive) {
    archive.Field("code", code).Field("message", message);
}

void ResponseTimeData::Serialize(Archive& archive) {
    archive.Field("t", t);
}

// The time sits one level down, as in {"data":{"t":"1000"}}, which is why the wrapper is a record
// of its own.
void ResponseTime::Serialize(Archive& archive) {
    archive.Field("data", data);
}

void ReponseTimeSuning::Serialize(Archive& archive) {
    archive.Field("sysTime1", sysTime1).Field("sysTime2", sysTime2);
}

// Does not extend Response, so there is no code or message here to tell a refusal by.
void ResponseVersionInfoV2::Serialize(Archive& archive) {
    archive.Field("minBundleVersion", minBundleVersion).Field("curBundleVersion", curBundleVersion);
}

void RequestVersionInfoV2::Serialize(Archive& archive) {
    archive.Field("uid", uid).Field("deviceID", deviceID).Field("bv", bv);
}

void OfflineTimeRequest::Serialize(Archive& archive) {
    archive.Field("uid", uid);
    archive.Field("deviceID", deviceID);
    archive.Field("offlineSecond", offlineSecond);
    archive.Field("offlineTime", offlineTime);
}

void RenZhengRequest::Serialize(Archive& archive) {
    archive.Field("id", id).Field("name", name).Field("deviceID", deviceID);
}

// A key added or changed here affects both the record a player uploads and every row in
// ResponseRankList. The member types matter as well: attack and dm travel as text, unlike the
// numeric counters around them, so changing such a type changes the form of the value on the wire.
void RankData::Serialize(Archive& archive) {
    archive.Field("uid", uid);
    archive.Field("headImgID", headImgID);
    archive.Field("deviceID", deviceID);
    archive.Field("name", name);
    archive.Field("round", round);
    archive.Field("bossID", bossID);
    archive.Field("totalPlayTime", totalPlayTime);
    archive.Field("adNum", adNum);
    archive.Field("bundleVersionCode", bundleVersionCode);
    archive.Field("platform", platform);
    archive.Field("level", level);
    archive.Field("charaCreateTime", charaCreateTime);
    archive.Field("attack", attack);
    archive.Field("tp", tp);
    archive.Field("mtp", mtp);
    archive.Field("me", me);
    archive.Field("dm", dm);
    archive.Field("df", df);
    archive.Field("yc", yc);
    archive.Field("ep", ep);
    archive.Field("ep2", ep2);
    archive.Field("wp", wp);
    archive.Field("mwp", mwp);
    archive.Field("tjr", tjr);
    archive.Field("bg", bg);
    archive.Field("myl", myl);
    archive.Field("diamond", diamond);
    archive.Field("qiangHuaShi", qiangHuaShi);
    archive.Field("shuaXinQuan", shuaXinQuan);
    archive.Field("jiNengShangXianShi", jiNengShangXianShi);
    archive.Field("jiNengZhuanHuanShi", jiNengZhuanHuanShi);
    archive.Field("taiTanShi", taiTanShi);
    archive.Field("consumeDiamond", consumeDiamond);
    archive.Field("consumeQiangHuaShi", consumeQiangHuaShi);
    archive.Field("consumeShuaXinQuan", consumeShuaXinQuan);
    archive.Field("consumeJiNengShangXianShi", consumeJiNengShangXianShi);
    archive.Field("consumeJiNengZhuanHuanShi", consumeJiNengZhuanHuanShi);
    // The capitals differ from taiTanShi above. Both spellings are keys of the protocol, so they
    // must not be made alike.
    archive.Field("consumeTaitanShi", consumeTaitanShi);
    archive.Field("zhufu1", zhufu1);
    archive.Field("zhufu2", zhufu2);
    archive.Field("zhufu3", zhufu3);
    archive.Field("zhufu4", zhufu4);
    archive.Field("zhufu5", zhufu5);
    archive.Field("rs", rs);
}

// Only one text goes out. The keys of RankData are written by its own Serialize before encryption
// and do not appear beside `data`.
void RequestTop::Serialize(Archive& archive) {
    archive.Field("data", data);
}

// This Serialize hides the one in Response, so the base has to be called by name; without that
// call code and message would be left out, and a good reply would keep code 0 and look refused.
// The other replies that extend Response follow the same pattern.
void ResponseRankList::Serialize(Archive& archive) {
    Response::Serialize(archive);
    archive.Field("selfRank", selfRank).Field("days", days).Field("listData", listData);
}

void RequestRankList::Serialize(Archive& archive) {
    archive.Field("uid", uid).Field("deviceID", deviceID).Field("rankType", rankType);
}

void AssistInfo::Serialize(Archive& archive) {
    archive.Field("name", name);
    archive.Field("sex", sex);
    archive.Field("headImgID", headImgID);
    archive.Field("rank", rank);
    archive.Field("attack", attack);
}

void CallingAssistResponse::Serialize(Archive& archive) {
    Response::Serialize(archive);
    archive.Field("info", info);
}

void CallingAssistRequest::Serialize(Archive& archive) {
    archive.Field("uid", uid);
}

// equipWords and equipBaseProps each pass as a single text, such as "3,7", and are not split here;
// whoever reads the record separates the ids.
void ResponseCDK_Equipment::Serialize(Archive& archive) {
    archive.Field("equipID", equipID);
    archive.Field("equipLevel", equipLevel);
    archive.Field("equipQuality", equipQuality);
    archive.Field("equipEnhanceLevel", equipEnhanceLevel);
    archive.Field("equipWords", equipWords);
    archive.Field("equipBaseProps", equipBaseProps);
}

void ResponseCDK_HeroItem_Skill::Serialize(Archive& archive) {
    archive.Field("skillID", skillID);
    archive.Field("skillLevel", skillLevel);
    archive.Field("maxSkillLevel", maxSkillLevel);
}

// attack is a 32-bit number here, while RankData and AssistInfo carry theirs as text, so the
// values cannot be passed between them without conversion.
void ResponseCDK_HeroItem::Serialize(Archive& archive) {
    archive.Field("id", id);
    archive.Field("name", name);
    archive.Field("headImgID", headImgID);
    archive.Field("sex", sex);
    archive.Field("qualify", qualify);
    archive.Field("level", level);
    archive.Field("attack", attack);
    archive.Field("speed", speed);
    archive.Field("crit", crit);
    archive.Field("critHurt", critHurt);
    archive.Field("skills", skills);
}

// rewardType and num are optional, which keeps a 0 that was sent apart from a key that was not.
// moneyNum and the two lists have no such mark: empty is all they can show.
void ResponseCDK::Serialize(Archive& archive) {
    Response::Serialize(archive);
    archive.Field("rewardType", rewardType);
    archive.Field("num", num);
    archive.Field("moneyNum", moneyNum);
    archive.Field("equips", equips);
    archive.Field("heros", heros);
}

void RequestCDK::Serialize(Archive& archive) {
    archive.Field("uid", uid).Field("key", key).Field("bv", bv);
}

// QueryCloudSaveResponse, GetCloudSaveResponse and PutCloudSaveResponse are aliases of this
// record, so a key added here reaches all three exchanges.
void SignResponse::Serialize(Archive& archive) {
    Response::Serialize(archive);
    archive.Field("sign", sign);
}

void QueryCloudSaveRequest::Serialize(Archive& archive) {
    archive.Field("deviceID", deviceID).Field("uid", uid);
}

void GetCloudSaveRequest::Serialize(Archive& archive) {
    archive.Field("deviceID", deviceID).Field("uid", uid).Field("account", account);
}

// Carries only figures about the save, not the save itself; the reply brings the `sign` for the
// request to the store.
void PutCloudSaveRequest::Serialize(Archive& archive) {
    archive.Field("deviceID", deviceID);
    archive.Field("uid", uid);
    archive.Field("process", process);
    archive.Field("round", round);
    archive.Field("isVip", isVip);
}

// The keys are headImg and nickname, where RankData has headImgID and name for its own.
void BindCharaInfo::Serialize(Archive& archive) {
    archive.Field("uid", uid).Field("headImg", headImg).Field("nickname", nickname).Field("round", round);
}

// isBindChara has to be read before the info: round 0 is a valid round, so a blank bindCharaInfo
// does not by itself show that no character is bound.
void LoginResponse::Serialize(Archive& archive) {
    Response::Serialize(archive);
    archive.Field("isBindChara", isBindChara).Field("bindCharaInfo", bindCharaInfo);
}

void LoginRequest::Serialize(Archive& archive) {
    archive.Field("account", account).Field("password", password).Field("deviceID", deviceID);
}

void RegisterRequest::Serialize(Archive& archive) {
    archive.Field("account", account).Field("password", password).Field("deviceID", deviceID);
}

// newPasswrod is spelt this way in the protocol, and a different spelling would send a key the
// server does not expect.
void ChangePasswordRequest::Serialize(Archive& archive) {
    archive.Field("account", account).Field("oldPassword", oldPassword).Field("newPasswrod", newPasswrod);
}

void BindUidRequest::Serialize(Archive& archive) {
    archive.Field("account", account).Field("uid", uid).Field("deviceID", deviceID);
}

void GetAccountInfoResponse::Serialize(Archive& archive) {
    Response::Serialize(archive);
    archive.Field("lastLoginDeviceID", lastLoginDeviceID);
}

void GetAccountInfoRequest::Serialize(Archive& archive) {
    archive.Field("account", account);
}

} // namespace API
