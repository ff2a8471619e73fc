/*
 * Keeps the mailed rewards and turns a server's hero record into a Hero. Validity is judged on the
 * converted hero: IsPlayable builds it with RecordedHero and lets Hero's own validation decide,
 * and MailModel::Validate asks that of each hero attachment.
 */
#include "online/MailModel.h"

#include "core/Archive.h"
#include "core/Define.h"
#include "core/Tables.h"

#include <algorithm>
#include <atomic>

void MailAttachment::Serialize(Archive& archive) {
    archive.Field("type", type).Field("equip", equip).Field("hero", hero);
}

void Mail::Serialize(Archive& archive) {
    archive.Field("title", title).Field("content", content).Field("items", items);
}

// The counter is raised before it is read, so the first serial is 1 and 0 never names a mail. It
// is atomic so that mails made on different threads still differ.
int64_t Mail::NextSerial() {
    static std::atomic<int64_t> last;
    return ++last;
}

// The pointer leads into `mailList`, so adding or erasing mails may invalidate it.
Mail* MailModel::Find(int64_t serial) {
    const auto mail = std::ranges::find(mailList, serial, &Mail::serial);
    return mail == mailList.end() ? nullptr : &*mail;
}

void MailModel::DropEmptyMails() {
    std::erase_if(mailList, [](const Mail& mail) { return mail.items.empty(); });
}

void MailModel::Validate(const Mail& mail) {
    for (const MailAttachment& item : mail.items)
        if (item.type == MaillItemType::Hero && !Util::IsPlayable(item.hero))
            throw std::runtime_error("a mail holds a hero that cannot be played");
}

namespace {

/// Every mailed hero starts with these, whatever its record says.
const std::map<Define::PropType, Decimal> MailedBaseProps = {{Define::PropType::Attack, 100},
                                                             {Define::PropType::SpeedLevel, 0},
                                                             {Define::PropType::Crit, 5},
                                                             {Define::PropType::CritHurt, 0}};

} // namespace

Hero Util::RecordedHero(const API::ResponseCDK_HeroItem& record) {
    Hero hero;
    hero.id = record.id;
    hero.name = record.name;
    hero.headImgID = record.headImgID;
    // Any number but Female's becomes Male, so this field cannot make a record invalid, while an
    // unknown quality is kept for Validate to find.
    hero.sex = Define::Sex{record.sex} == Define::Sex::Female ? Define::Sex::Female : Define::Sex::Male;
    hero.qualify = Define::HeroQualify{record.qualify};
    hero.level = record.level;
    hero.baseProp = MailedBaseProps;
    for (const API::ResponseCDK_HeroItem_Skill& skill : record.skills)
        hero.heroSkills.push_back(
            {.id = skill.skillID, .level = skill.skillLevel, .maxLevel = skill.maxSkillLevel});
    return hero;
}

bool Util::IsPlayable(const API::ResponseCDK_HeroItem& record) {
    try {
        RecordedHero(record).Validate();
    } catch (const std::runtime_error&) {
        return false;
    }
    return record.skills.size() <= Define::MaxHeroSkillCount;
}
