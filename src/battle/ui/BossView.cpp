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
/// A text rises by this part of the screen's height, within the room that the lanes share.
constexpr int RiseDivisor = 5;
/// A hero's text keeps to its lane's column, or to a band around it this many characters of its size wide
/// where the column is narrower, and its name is cut to that, so that it reads apart from its neighbours'
/// however long the name.
constexpr double LeastBandCharacters = 4;
/// As the layer settles a text that pops, against one that does not.
constexpr double PoppedScale = 1.5;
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
}

Rect BossView::FromCanvas(const Rect& rect) const {
    const Point corner = floatHurt.FromCanvas({rect.x, rect.y});
    return {corner.x, corner.y, rect.width, rect.height};
}

void BossView::Float(const HurtText& text) {
    const Rect area = floatArea.CanvasRect();
    Point start = Find("FloatArea/BossFloat").CanvasRect().Center();
    Rect bounds = area;
    // The player's own hits at the pointer belong to the lead's lane as much as its other hits.
    const int lane = text.anchor == HurtText::Anchor::Boss || floatPoints.empty()
                         ? -1
                         : text.floatPoint % static_cast<int>(floatPoints.size());
    if (text.anchor == HurtText::Anchor::Pointer)
        start = Stage::Current().PointerPosition();
    if (text.anchor == HurtText::Anchor::FloatPoint && lane >= 0) {
        // From the foot of the hero's lane, up through the room that the lanes share: the lanes say where a
        // hero's texts start, and a text wider than its lane passes its sides. The lane's foot holds, and
        // where the room above it is short, its texts rise less.
        const Rect cell = floatPoints[static_cast<size_t>(lane)].CanvasRect();
        start = {cell.Center().x, cell.y + cell.height};
        const double least =
            LeastBandCharacters * floatHurt.GetNumber("size") * (text.pops ? PoppedScale : 1);
        const double band = std::min(area.width, std::max(cell.width, least));
        bounds = {std::clamp(start.x - band / 2, area.x, std::max(area.x, area.x + area.width - band)),
                  area.y, band, start.y - area.y};
    }
    floatHurt.Add({.text = text.text,
                   .color = floatHurt.GetText(ColorProperty(text.tone)),
                   .start = floatHurt.FromCanvas(start),
                   .rise = std::floor(Util::GetScreenSize().height / RiseDivisor),
                   .pops = text.pops,
                   .name = text.name,
                   .bounds = FromCanvas(bounds),
                   .reach = FromCanvas(area),
                   .lane = lane,
                   // With the hits summed a hero's texts take turns; without, every hit shows, and a fast
                   // hero's may pile.
                   .takesTurns = lane >= 0 && Global::userModel->isShowHurtPerSecond});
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
