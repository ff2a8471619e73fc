#include "heroes/HeroModel.h"
#include "online/ui/OnlineScreenTest.h"
#include "platform/Files.h"

namespace {

class MailDialogsTest : public OnlineScreenTest {
protected:
    /// Serves the example of the documentation, so that it stays one that works.
    MailDialogsTest() {
        const std::string text = Files::Read(SERVICES_DOC);
        const size_t start = text.find('{', text.find("```json"));
        WriteCodes(text.substr(start, text.find("```", start) - start));
        StartFromSave();
    }

    void WriteCodes(const std::string& json) const {
        Files::WriteAtomically(services.folder.path + "/codes.json", json);
    }

    const std::string gift = "UI/Dialog/FuliDialog/Content/";
    const std::string mailButton = "UI/Layout/LeftSideBar/Mail/Button";
};

TEST_F(MailDialogsTest, TheGiftDialogClosesOnlyAfterAGrantAndEveryExampleCodeWorks) {
    OpenMenuEntry("FuliDuihuan");
    Shot("gift-code");
    ui->Type(gift + "InputField", "nothing");
    ui->Tap(gift + "Button/Confirm");
    EXPECT_EQ(ui->TakeToasts(), Toasts{"失败:兑换码不存在"});
    ui->Tap(gift + "Button/Cancel");

    for (const char* code : {"diamonds", "vip", "sword", "gold", "stones", "tickets", "rename", "hero", "cap",
                             "convert", "titan"}) {
        OpenMenuEntry("FuliDuihuan");
        ui->Type(gift + "InputField", code);
        ui->Tap(gift + "Button/Confirm");
        ASSERT_FALSE(ui->IsShown("UI/Dialog/FuliDialog")) << code;
    }
    EXPECT_EQ(User().giftRecord.size(), 11u);
}

TEST_F(MailDialogsTest, HeroesArriveAsAMailAndAreTakenOneByOne) {
    WriteCodes(R"({"TWO": {"rewardType": 7, "heros": [
        {"id": 1, "name": "名字特别特别特别特别长的佣兵", "sex": 2, "headImgID": 5, "level": 9, "qualify": 3},
        {"id": 1, "name": "阿青", "headImgID": 999, "level": 1}]}})");
    const std::string mailbox = Panel("MailListDialog");
    const std::string attachment = Panel("MailContentDialog") + "AttachList/Viewport/Content/AttachItem";
    EXPECT_FALSE(ui->IsShown(mailButton + "/RedPoint"));
    ui->Tap(mailButton);
    Shot("mailbox-empty");
    ui->Type(mailbox + "CDK/Input", "two");
    ui->Tap(mailbox + "CDK/Exchange");
    ui->Wait(4);
    EXPECT_EQ(ui->Text(mailButton + "/RedPoint/Num"), "1");

    Shot("mailbox");
    ui->Tap(mailbox + "MailList/Viewport/Content/MailItem");
    Shot("mail");
    ui->Tap(attachment + "#0/Icon");
    Shot("mail-hero");
    ui->Tap(Panel("HeroInfoDialog") + "Top/Close");
    ui->Tap(attachment + "#1/Take");
    ui->Tap(attachment + "/Take");
    EXPECT_EQ(Global::heroModel->heroList.at(1).name, "阿青");
    EXPECT_EQ(Global::heroModel->heroList.size(), 3u);
    EXPECT_FALSE(ui->IsShown("UI/Dialog/MailContentDialog"));
    EXPECT_TRUE(ui->IsShown(mailbox + "Empty"));
    ui->Wait(1.1);
    EXPECT_FALSE(ui->IsShown(mailButton + "/RedPoint"));
}

} // namespace
