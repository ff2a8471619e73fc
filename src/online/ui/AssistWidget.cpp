/*
 * Confirms and sends a summons, then puts the helper on the battle screen. The widget asks Summon
 * whether a call is allowed, Submit sends it, and a success spawns an Assist. From then on the
 * Assist runs itself: FixedUpdate turns its angle and fires, Update places it, and it is destroyed
 * once Summon::Helper() is null. The widget keeps no pointer to it; both learn of the helper
 * through Summon.
 */
#include "online/ui/AssistWidget.h"

#include "core/Format.h"
#include "core/GameTime.h"
#include "core/Prompter.h"
#include "core/Sprites.h"
#include "online/Summon.h"
#include "online/ui/Submit.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Tween.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double DegreesPerSecond = 60;
constexpr float FlightSeconds = 1;

/// The assist character on the battle screen: it circles the boss and fires at it. Its template and the
/// bullet's are drawn around their position.
class Assist final : public Component {
public:
    static constexpr std::string_view Template = "Prefabs/Assist/AssistObj";

    explicit Assist(Node boss) : target(std::move(boss)) {}

private:
    void Awake() override {
        // Helper() must not be null here; CreateAssist checks that before it spawns this
        // component.
        const AssistInfo& info = *Summon::Helper();
        Find<Label>("Name/Text").SetName(info.name);
        Find<Image>("HeadImg/Image").SetSprite(Util::AvatarPath(Define::Sex{info.sex}, info.headImgID));
    }

    void FixedUpdate(float deltaTime) override {
        if (!Summon::Helper()) {
            Root().Destroy();
            return;
        }
        // Sixty degrees are about 1.047 radians, so a full circle takes six seconds.
        angle += DegreesPerSecond * deltaTime * std::numbers::pi / 180;
        if (gun.Fires(deltaTime))
            Fire();
    }

    void Update(float) override { Root().SetPosition(PlaceInOrbit()); }

    Point TargetCenter() const { return Root().Parent().FromCanvas(target.CanvasRect().Center()); }

    /// The template says how far out the orbit lies, as a share of the boss's size.
    Point PlaceInOrbit() const {
        const Point center = TargetCenter();
        const double radius = target.Width() * Root().GetNumber("orbit");
        // Angle 0 lies left of the centre. With a boss 200 wide and an orbit of 0.5, that is 100
        // to the left.
        return {center.x - radius * std::cos(angle), center.y + radius * std::sin(angle)};
    }

    void Fire() const {
        // The bullet hangs from the Assist's parent, and `land` holds the bullet alone, so a shot
        // in flight outlasts the helper that fired it.
        const Node bullet = Root().Parent().Instantiate("Prefabs/Assist/Bullet");
        bullet.SetPosition(PlaceInOrbit());
        const Point center = TargetCenter();
        const auto land = [bullet] {
            Summon::LandBullet();
            bullet.Destroy();
        };
        Tween(bullet).To("x", center.x, FlightSeconds).With("y", center.y).OnComplete(land).Play();
    }

    Node target;
    Summon::Gun gun;
    double angle = 0; // radians
};

} // namespace

void AssistWidget::Start() {
    Find<Button>("Button").OnClick([this] { AskToSummon(); });
    // A helper whose time is not over appears again when the screen is built anew.
    CreateAssist();
    ShowColdDown();
}

void AssistWidget::FixedUpdate(float deltaTime) {
    if (interval.Passes(deltaTime))
        ShowColdDown();
}

void AssistWidget::AskToSummon() {
    if (!Util::Report(Summon::CanCall()))
        return;
    const auto onAnswered = [this] {
        CreateAssist();
        ShowColdDown();
    };
    Util::OpenConfirmDialog({.title = "确认召唤",
                             .content = "召唤大神将花费<color=red>1万</color>钻石,是否继续?",
                             .onConfirm = [button = Find<Button>("Button"), onAnswered] {
                                 // Summon::Call repeats the cooldown check and adds the one for
                                 // diamonds, since either may have changed while the question was
                                 // open.
                                 Submit(button, Summon::Call, onAnswered);
                             }});
}

void AssistWidget::CreateAssist() const {
    if (Summon::Helper())
        Spawn<Assist>(FindInScene("UI/Layout/Boss/AssistArea"),
                      FindInScene("UI/Layout/Boss/DisplayArea/Content"));
}

void AssistWidget::ShowColdDown() const {
    const int64_t seconds = Summon::ColdDownLeft();
    Find("ColdDown").SetVisible(seconds > 0);
    // A whole hour would read "00:00".
    Find<Label>("ColdDown/Text").SetText(Format::MinutesSeconds(std::min(seconds, GameTime::Hour - 1)));
}
