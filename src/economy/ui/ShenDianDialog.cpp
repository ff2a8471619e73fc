/*
 * Shows the blessings as rows that upgrade themselves, and offers a reset of them all. Rows and
 * dialog keep no copy of the figures: both read the profile anew on their own timers, so a change
 * made elsewhere shows up shortly after. Once the dialog has started, only a successful reset
 * rebuilds the rows.
 */
#include "economy/ui/ShenDianDialog.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/UserModel.h"
#include "economy/Temple.h"

namespace {

// The rows look their icons up with at(), so a blessing type without an entry here would throw.
const std::map<ZhuFuType, std::string_view> iconMap = {
    {ZhuFuType::ZhanShenZhuFu, "Texture/Game/ShenDian/Paladinskill_10"},
    {ZhuFuType::LiShenZhuFu, "Texture/Game/ShenDian/Paladinskill_18"},
    {ZhuFuType::XingYunZhuFu, "Texture/Game/ShenDian/Warriorskill_43"},
    {ZhuFuType::JingQianZhuFu, "Texture/Game/ShenDian/Assassinskill_26"},
    {ZhuFuType::ShiKongBaoHu, "Texture/Game/ShenDian/Assassinskill_17"},
};

class ShenDianItem final : public Component {
public:
    static constexpr std::string_view Template = "Prefabs/ShenDian/ShenDianItem";

    explicit ShenDianItem(ZhuFuType shown) : type(shown) {}

private:
    // Looked up on each use, since Temple::Reset replaces the whole map and a kept reference could
    // dangle.
    const IZhuFu& zhufu() const { return *Global::userModel->zhufu.at(type); }

    void Start() override {
        Find<Image>("Icon").SetSprite(iconMap.at(zhufu().Type()));
        // Reflush() uses this button, so it is found before the first call.
        upgradeBtn = Find<Button>("Upgrade");
        upgradeBtn.OnClick([this] {
            Util::Report(Temple::Upgrade(type));
            Reflush();
        });
        Reflush();
    }

    void FixedUpdate(float deltaTime) override {
        if (collapseTime.Passes(deltaTime))
            Reflush();
    }

    void Reflush() const {
        Find<Label>("Name").SetText(zhufu().Name());
        Find<Label>("Desc").SetText(zhufu().Desc());
        Find<Label>("Cost/Text").SetText(std::to_string(zhufu().Cost()));
        upgradeBtn.SetVisible(Temple::CanUpgrade(type).isOk);
    }

    const ZhuFuType type;
    Button upgradeBtn;
    Interval collapseTime{0.2f};
};

} // namespace

void ShenDianDialog::Start() {
    BaseDialog::Start();
    loadZhuFu();
    ShowStones();
    Find<Button>("Panel/Op/Reset").OnClick([this] { AskToReset(); });
}

void ShenDianDialog::FixedUpdate(float deltaTime) {
    if (collapse.Passes(deltaTime))
        ShowStones();
}

void ShenDianDialog::loadZhuFu() const {
    const Node contailner = Find("Panel/Content");
    // Clearing first lets the same method serve both the opening and the reload after a reset.
    contailner.CleanAllChild();
    for (const auto& [type, blessing] : Global::userModel->zhufu)
        Spawn<ShenDianItem>(contailner, type);
}

void ShenDianDialog::ShowStones() const {
    Find<Label>("Panel/Op/TaiTanShi").SetPlainText(Global::userModel->taiTanShiNum);
}

void ShenDianDialog::AskToReset() const {
    // The price shown is worked out when the question opens; Temple::Reset works it out again on
    // confirmation.
    DialogView::OpenConfirmDialog(
        {.title = "确认操作",
         .content = fmt::format("重置神殿会返还所消耗的泰坦石头，本次需要花费<color=red>{}</color>钻石",
                                Util::ToChinaNumber(Temple::ResetCost())),
         .onConfirm = Guarded([this] {
             if (Util::Report(Temple::Reset()))
                 loadZhuFu();
         })});
}
