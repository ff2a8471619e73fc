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

int64_t Mail::NextSerial() {
    static std::atomic<int64_t> last;
    return ++last;
}

Mail* MailModel::Find(int64_t serial) {
    const auto mail = std::ranges::find(mailList, serial, &Mail::serial);
    return mail == mailList.end() ? nullptr : &*mail;
}

void MailModel::DropEmptyMails() {
    std::erase_if(mailList, [](const Mail& mail) { return mail.items.empty(); });
}

void MailModel::Validate() const {
    for (const Mail& mail : mailList)
        for (const MailAttachment& item : mail.items)
            if (item.type == MaillItemType::Hero && !Util::IsPlayable(item.hero))
                throw std::runtime_error("a mail holds a hero that cannot be played");
}

bool Util::IsPlayable(const API::ResponseCDK_HeroItem& hero) {
    const auto isKnown = [](const API::ResponseCDK_HeroItem_Skill& skill) {
        return Contains(Define::SkillIDs, Define::SkillID{skill.skillID}) && skill.skillLevel >= 0 &&
               skill.maxSkillLevel >= 0;
    };
    return Define::heroQualifyName.contains(Define::HeroQualify{hero.qualify}) && hero.level >= 0 &&
           hero.skills.size() <= Define::MaxHeroSkillCount && std::ranges::all_of(hero.skills, isKnown);
}
