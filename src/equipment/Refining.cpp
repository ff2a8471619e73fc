/*
 * Rolls an item's words again for diamonds and keeps the counters that go with it. The price
 * follows from the locks held in the Refining object; the check and the charge both compute it
 * from them. A refine that passes the check pays, rolls, announces the item and then counts
 * towards the next upload of the save. The Util functions keep separate pity counters in the
 * profile, keyed by word count and then by grade.
 */
#include "equipment/Refining.h"

#include "core/Global.h"
#include "core/Random.h"
#include "core/Saturate.h"
#include "core/Tables.h"
#include "core/UserModel.h"
#include "equipment/ItemActions.h"
#include "online/CloudSaveService.h"

namespace {

constexpr int32_t BaseCost = 2000;
constexpr int32_t MinRefinesPerUpload = 100;
constexpr int32_t MaxRefinesPerUpload = 199;

// jrt runs up to the target jrt2 and starts again from 0 after an upload, with a new target drawn
// between the two bounds. tjr is not reset here.
void CountRefine(UserModel& user) {
    user.jrt = SaturatingAdd(user.jrt, 1);
    user.tjr = SaturatingAdd(user.tjr, 1);
    if (user.jrt < user.jrt2)
        return;
    Util::PutCloudSave();
    user.jrt = 0;
    user.jrt2 = Util::RangeRight(MinRefinesPerUpload, MaxRefinesPerUpload);
}

} // namespace

void Refining::SetLocked(Define::WordID word, bool isLocked) {
    // A request to lock a word that CanLock refuses ends in the erase branch, which changes
    // nothing if the word was not locked.
    if (isLocked && CanLock(word))
        lockWordMap.insert(word);
    else
        lockWordMap.erase(word);
}

int32_t Refining::GetCost() const {
    // Each lock doubles the price: none gives 2000, three give 2000 << 3 = 16000. The result fits
    // int32_t up to 20 locks.
    return BaseCost << lockWordMap.size();
}

bool Refining::IsNotice(Define::WordQualify grade) const {
    const Equipment* equip = ItemActions::Find(serial);
    return equip && std::ranges::any_of(equip->words2, [&](const EquipmentWord& word) {
               return word->Level() >= grade && !IsLocked(word->GetId());
           });
}

Outcome Refining::CanJingLian() const {
    return ItemActions::CanRework(serial, GetCost());
}

Outcome Refining::JingLian() const {
    if (Outcome check = CanJingLian(); !check)
        return check;
    Global::userModel->addDiamond(-GetCost());
    // The dereference relies on the check above having refused an item that cannot be found.
    Equipment& equip = *ItemActions::Find(serial);
    equip.JingLian(lockWordMap);
    ItemActions::AnnounceChange(equip, Define::NoticeType::ReflushEquipInBag);
    CountRefine(*Global::userModel);
    return Outcome::Ok();
}

namespace Util {

bool IsBD(int32_t wordCount, Define::WordQualify qualify) {
    // A grade without a setting is not overdue, and testing that first keeps at() from throwing.
    // The comparison is strict: with a setting of 50, a counter of 50 gives false and 51 gives
    // true.
    return Global::baodiSetting.contains(qualify) &&
           ValueOrZero(ValueOrZero(Global::userModel->zbbd, wordCount), qualify) >
               Global::baodiSetting.at(qualify);
}

void AddBD(int32_t wordCount, Define::WordQualify qualify) {
    if (!Global::baodiSetting.contains(qualify))
        return;
    // The first call for a pair creates its counter at 0 and later calls add 1, so three calls
    // from nothing leave 2.
    const auto [counter, isNew] = Global::userModel->zbbd[wordCount].try_emplace(qualify, 0);
    if (!isNew)
        counter->second = SaturatingAdd(counter->second, 1);
}

void DeleteBD(int32_t wordCount, Define::WordQualify qualify) {
    if (Global::baodiSetting.contains(qualify) && Global::userModel->zbbd.contains(wordCount))
        Global::userModel->zbbd[wordCount][qualify] = 0;
}

} // namespace Util
