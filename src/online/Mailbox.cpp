#include "online/Mailbox.h"

#include "core/Dispatcher.h"
#include "core/Global.h"
#include "core/UserModel.h"
#include "heroes/HeroModel.h"
#include "heroes/RecruitModel.h"

namespace Mailbox {
namespace {

/// Recruits are numbered on from a mailed hero's id, so a higher one would leave too few for them.
constexpr int32_t MaxHeroID = 1'000'000'000;

bool IsFree(int32_t heroID) {
    return heroID > 0 && heroID <= MaxHeroID && !Util::IsInGroupHero(heroID) &&
           !Global::recruitModel->GetWaiting(heroID);
}

} // namespace

Hero HeroOf(const API::ResponseCDK_HeroItem& record) {
    Hero hero = Util::RecordedHero(record);
    if (!IsFree(hero.id))
        hero.id = 0;
    hero.Recalculate();
    return hero;
}

Outcome Take(int64_t mailSerial, size_t index) {
    Mail* mail = Global::mailModel->Find(mailSerial);
    if (!mail || index >= mail->items.size() || mail->items[index].type != MaillItemType::Hero)
        return Outcome::Refused();
    const Hero hero = HeroOf(mail->items[index].hero);
    if (Outcome joined = Global::heroModel->Join(hero); !joined)
        return joined;
    int32_t& nextID = Global::userModel->heroUniqID;
    nextID = std::max(nextID, hero.id + 1);
    mail->items.erase(mail->items.begin() + static_cast<ptrdiff_t>(index));
    // A copy, because an observer may drop the mail.
    Dispatcher::Instance().BroadEvent(Define::NoticeType::TakeMailAttachment, Mail(*mail));
    return Outcome::Ok();
}

} // namespace Mailbox
