#include "battle/ui/BossView.h"

#include "battle/BossModel.h"
#include "battle/ui/BossListItem.h"
#include "battle/ui/ChooseBoss.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/UserModel.h"
#include "heroes/Hero.h"
#include "platform/ui/Tween.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t RoundsPerBackground = 5;
/// A text rises by this part of the screen's height at most; its lane may leave it less.
constexpr int RiseDivisor = 5;
/// Lanes of this height show their texts at most at the template's size, so that a text has room to rise;
/// taller ones, as a party of a few heroes has, show them larger, up to a limit.
constexpr double SnugLaneHeight = 100;
constexpr double MostTextScale = 1.6;
constexpr double ShakeScale = 0.97;
constexpr float ShakeSeconds = 0.05f;
constexpr float EntranceSeconds = 0.35f;

/// Whether `value` is news; it is remembered for the next time.
template <class T>
bool Changes(std::optional<T>& shown, std::type_identity_t<T> value) {
    return shown != value && (shown = std::move(value));
}

/// The last background serves every later round.
std::string BackgroundOf(int32_t round) {
    const auto path = [](int32_t number) { return fmt::format("Texture/Background/b{}", number); };
    int32_t number = 0;
    while (number < round / RoundsPerBackground && Image::HasSprite(path(number + 1)))
        ++number;
    return path(number);
}

/// The lines of a hit's text that are never shortened, at their widest: a number in the widest digit, with
/// two decimals or four digits before its unit, and the words of a miss. A name is what gives way.
const std::vector<std::string>& WidestLines() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> all = {"未命中", "被弹开"};
        const std::string_view unit = Define::ChinaNumberMap.begin()->second;
        for (char digit = '0'; digit <= '9'; ++digit) {
            const std::string two(2, digit);
            all.push_back(fmt::format("{}.{}{}", two, two, unit));
            all.push_back(fmt::format("{}{}", std::string(4, digit), unit));
        }
        return all;
    }();
    return lines;
}

/// The property of the FloatHurt template that holds the colour.
const char* ColorProperty(HurtText::Tone tone) {
    switch (tone) {
    case HurtText::Tone::Plain: break;
    case HurtText::Tone::Crit: return "critColor";
    case HurtText::Tone::Effect: return "effectColor";
    case HurtText::Tone::Assist: return "assistColor";
    case HurtText::Tone::Miss: return "missColor";
    }
    return "color";
}

} // namespace

void BossView::Start() {
    bossBody = Find("DisplayArea/Content");
    bossImage = Find<Image>("DisplayArea/Content/Image");
    hpImage = Find<Bar>("DisplayArea/HP/Image");
    bossHP = hpImage.Find<Label>("Text");
    timeline = Find<Bar>("DisplayArea/HP/Timeline/Image");
    timeText = Find<Label>("DisplayArea/HP/Timeline/TimeText");
    skillIcons = {Find("Skill/Container"), Find("Skill/Desc")};
    floatHurt = Find<FloatingTexts>("DisplayArea/FloatHurt");
    floatArea = Find("FloatArea/AutoClickFloat");
    hurtTexts.ReloadFloatPoint();
    ShowLanes();

    const auto clickArea = Find<Button>("ClickArea");
    clickArea.OnPress([this] { battle.isPress = true; });
    clickArea.OnRelease([this] { battle.isPress = false; });
    clickArea.OnExit([this] { battle.isPress = false; });
    Find<Button>("ButtonArea/Right/NextBoss").OnClick([this] { Util::Report(battle.ChooseNextBoss()); });
    DialogView::OpenOnClick<ChooseBoss>(Find<Button>("ButtonArea/Left/ChooseBoss"));

    Observe(Define::NoticeType::HeroSort, [this] {
        hurtTexts.ReloadFloatPoint();
        ShowLanes();
    });
    Observe(Define::NoticeType::RecruitHero, [this](const Notification& notice) {
        hurtTexts.addFloatPoint(notice.Msg<Hero>().id);
        ShowLanes();
    });
}

void BossView::Update(float deltaTime) {
    const Boss& boss = *Global::bossModel->curBossInfo;
    if (Changes(drawn.bossID, boss.id))
        changeBossInfo(boss);
    if (Changes(drawn.hp, {boss.hp2, boss.maxHP2}))
        ShowHitPoints(boss);
    if (Changes(drawn.time, {boss.timeline, boss.maxTimeLine}))
        ShowTimeline(boss);
    skillIcons.Show(boss.bossSkills);

    if (Changes(drawn.isFighting, battle.RespawnTime() <= 0))
        ShowBossInfo(*drawn.isFighting);
    if (Changes(drawn.countdown, std::llround(battle.RespawnTime())))
        Find<Label>("DisplayArea/ColdDown").SetText(fmt::format("寻找魔王中...({})", *drawn.countdown));
    if (Changes(drawn.hasNextBoss, Battle::CanChooseNextBoss().isOk))
        Find("ButtonArea/Right/NextBoss").SetVisible(*drawn.hasNextBoss);
    if (Changes(drawn.scenery, {Global::userModel->curRound, Global::userModel->isHideBackground}))
        ShowRoundInfo();
    floatHurt.Advance(deltaTime);
    // The window may have changed, and the lanes with it.
    textScale.reset();
}

void BossView::OnBossLoaded() {
    Tween::StopAll(bossImage);
    bossImage.Set("presence", 0.0);
    Tween(bossImage).To("presence", 1, EntranceSeconds).Play();
}

void BossView::OnBossHurt(const Define::AttackInfo& hit) {
    hurtTexts.Add(hit, static_cast<float>(Stage::Current().Time()));
}

void BossView::changeBossInfo(const Boss& boss) const {
    ShowBossPicture(bossImage, boss);
    Find<Label>("DisplayArea/Name").SetPlainText(boss.name);
}

void BossView::ShowHitPoints(const Boss& boss) const {
    const float fraction = boss.HpFraction();
    hpImage.SetFill(fraction);
    bossHP.SetText(fmt::format("{}({}%)", Util::ToChinaNumber(boss.hp2), Format::Fixed(fraction * 100, 1)));
}

void BossView::ShowTimeline(const Boss& boss) const {
    const double left = std::max(0.0, boss.timeline);
    const double fraction = left < boss.maxTimeLine ? left / boss.maxTimeLine : 1;
    timeline.SetFill(fraction);
    timeText.SetText(fmt::format("{}/{}({}%)", Format::Fixed(left, 0), Format::Plain(boss.maxTimeLine),
                                 Format::Fixed(fraction * 100, 0)));
}

void BossView::ShowBossInfo(bool isShown) const {
    for (const std::string_view path : {"DisplayArea/Content", "DisplayArea/HP", "DisplayArea/Name", "Skill"})
        Find(path).SetVisible(isShown);
    Find("DisplayArea/ColdDown").SetVisible(!isShown);
}

void BossView::ShowRoundInfo() const {
    const UserModel& user = *Global::userModel;
    const Node banner = FindInScene("UI/Layout/Info/RoundInfo");
    banner.SetVisible(user.curRound != 0);
    banner.Find<Label>("Text").SetText(fmt::format("幻境{}", user.curRound));

    const auto background = Find<Image>("Background");
    background.SetVisible(!user.isHideBackground);
    background.SetSprite(BackgroundOf(user.curRound));
}

void BossView::ShowLanes() {
    floatArea.Set("lanes", static_cast<double>(hurtTexts.FloatPoints()));
    floatPoints = floatArea.Children();
    textScale.reset();
}

Rect BossView::FromCanvas(const Rect& rect) const {
    const Point corner = floatHurt.FromCanvas({rect.x, rect.y});
    return {corner.x, corner.y, rect.width, rect.height};
}

double BossView::TextScale() {
    if (textScale)
        return *textScale;
    if (floatPoints.empty())
        return *(textScale = 1);
    // The narrowest lane and the lowest decide, so that every plain hit has one size and every crit half as
    // large again, whoever strikes. A crit keeps to its lane once settled, and only as it pops may it pass
    // the lane's sides, for a moment, into the room that the lanes share.
    Rect lane = floatPoints.front().CanvasRect();
    for (const Node& point : floatPoints) {
        const Rect each = point.CanvasRect();
        lane.width = std::min(lane.width, each.width);
        lane.height = std::min(lane.height, each.height);
    }
    const FloatingText crit{.color = floatHurt.GetText(ColorProperty(HurtText::Tone::Crit)),
                            .pops = true,
                            .bounds = FromCanvas(lane),
                            .reach = FromCanvas(floatArea.CanvasRect())};
    return *(textScale = std::min(
                 {MostTextScale, lane.height / SnugLaneHeight, floatHurt.LargestScale(WidestLines(), crit)}));
}

void BossView::Float(const HurtText& text) {
    const Rect area = floatArea.CanvasRect();
    const double scale = TextScale();
    Point start = Find("FloatArea/BossFloat").CanvasRect().Center();
    Rect bounds = area;
    double rise = std::floor(Util::GetScreenSize().height / RiseDivisor);
    if (text.anchor == HurtText::Anchor::Pointer)
        start = Stage::Current().PointerPosition();
    if (text.anchor == HurtText::Anchor::FloatPoint && !floatPoints.empty()) {
        // From the foot of the lane to its head, and never beyond its sides once settled: a row of lanes must
        // not read as one line.
        const Rect lane = floatPoints[static_cast<size_t>(text.floatPoint) % floatPoints.size()].CanvasRect();
        start = {lane.Center().x, lane.y + lane.height};
        bounds = lane;
        rise = std::min(rise, lane.height);
    }
    floatHurt.Add({.text = text.text,
                   .color = floatHurt.GetText(ColorProperty(text.tone)),
                   .start = floatHurt.FromCanvas(start),
                   .rise = rise,
                   .pops = text.pops,
                   .scale = scale,
                   .name = text.name,
                   .bounds = FromCanvas(bounds),
                   .reach = FromCanvas(area)});
    Shake();
}

void BossView::Shake() {
    if (std::exchange(hurtAnimationPlaying, true))
        return;
    Tween(bossBody)
        .To("scale", ShakeScale, ShakeSeconds)
        .To("scale", 1, ShakeSeconds)
        .OnComplete([this] { hurtAnimationPlaying = false; })
        .Play();
}
