#pragma once

#include "core/API.h"
#include "heroes/Hero.h"

#include <cstdint>
#include <string>
#include <vector>

/// Only `Hero` attachments are made, shown and taken.
enum class MaillItemType : int32_t { Equipment, Diamond, QiangHuaShi, ShuaXinQuan, GaiMingQuan, Hero };

struct MailAttachment {
    MaillItemType type{};
    API::ResponseCDK_Equipment equip;
    API::ResponseCDK_HeroItem hero;

    void Serialize(Archive& archive);
};

class Mail {
public:
    void Serialize(Archive& archive);

    std::string title;
    std::string content;
    std::vector<MailAttachment> items;
    /// Tells this mail from every other while the game runs. Copies keep it; saves do not.
    int64_t serial = NextSerial();

private:
    static int64_t NextSerial();
};

/// The rewards that wait to be collected by hand. `mailList` itself is what is saved under "mail".
class MailModel {
public:
    /// Null when the mail has gone.
    Mail* Find(int64_t serial);
    void DropEmptyMails();

    /// Throws std::runtime_error when an attached hero could not be played.
    static void Validate(const Mail& mail);

    std::vector<Mail> mailList;
};

namespace Util {

/// The hero that a record describes, with the base props of every mailed hero. Its id is the server's, and it
/// has no totals yet.
Hero RecordedHero(const API::ResponseCDK_HeroItem& record);

/// False for a hero that the game could not hold: a quality or a skill that it does not have, too many
/// skills, or a number below zero. A level above its cap is the server's to give.
bool IsPlayable(const API::ResponseCDK_HeroItem& hero);

} // namespace Util
