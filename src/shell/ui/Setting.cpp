/*
 * Ties the widgets of two dialogs to the profile. In Setting, switches and volumes write to the
 * profile as they change, while the unit, the two numbers and the qualities wait in `form` until
 * Apply. ResolutionDialog shows insets and scale at once but stores them only in Confirm. In both,
 * the widgets get their stored values before their handlers are attached.
 */
#include "shell/ui/Setting.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/UserModel.h"
#include "shell/ui/MainScene.h"
#include "widgets/Sound.h"

namespace {

using Define::QualityType;

// Each row pairs a node under "Display" with the field it sets, so a new switch needs only a node
// and a row. If pages must redraw after it changes, SettingsForm has to compare it as well.
constexpr std::pair<const char*, bool UserModel::*> Switches[] = {
    {"EquipShow", &UserModel::isShowEquipBaseProp},
    {"HeroBasePropShow", &UserModel::isShowHeroBaseProp},
    {"ShowHurtPerSecond", &UserModel::isShowHurtPerSecond},
    {"ShowAutoSellInfo", &UserModel::isShowAutoSellInfo},
    {"ShowBackground", &UserModel::isHideBackground},
    {"AutoNextBoss", &UserModel::isAutoNextBoss},
    {"RongLianXiaoFei", &UserModel::isShowRongLianXiaoFei},
    {"JingLianXiaoFei", &UserModel::isShowJingLianXiaoFei},
    {"ShowEquipWidget", &UserModel::isShowEquipWidget},
    {"ShowPropArrow", &UserModel::isShowPropArrow},
    {"ShowEquipOrder", &UserModel::isShowEquipOrder},
    {"ShowHeroOrder", &UserModel::isShowHeroOrder},
};

// The names are those of the toggle nodes and need not match the enumerators, as the last row
// shows.
constexpr std::pair<const char*, QualityType> QualityToggles[] = {
    {"Normal", QualityType::Normal}, {"Good", QualityType::Good},     {"Excellent", QualityType::Excellent},
    {"Master", QualityType::Master}, {"Legend", QualityType::Legend}, {"Suit", QualityType::Suit},
    {"ShenQi", QualityType::ShiShi},
};

// BindForm fills these widgets and Apply reads them back, so both use the same paths.
constexpr std::string_view UnitPath = "ShowHurt/Game/Dropdown";
constexpr std::string_view ThresholdPath = "ShowHurt/Game/InputField";
constexpr std::string_view FloatGridPath = "ShowHurt/HurtItem/InputField";

/// The index of an option is its unit.
std::vector<std::string> UnitOptions() {
    std::vector<std::string> options = {"无单位"};
    // The first entry of the map becomes option 1, the second option 2. The units must therefore
    // run from 1 without a gap, or the casts in BindForm and Apply would pick another unit.
    for (const auto& [unit, name] : Define::ChinaNumberMap)
        options.emplace_back(name);
    return options;
}

} // namespace

void Setting::Start() {
    BaseDialog::Start();
    content = Find("Panel/Content");
    BindSwitches();
    BindVolumes();
    BindForm();
    // This button stores the form. The switches and volumes are in the profile already by then.
    Find<Button>("Panel/Bottom/Close").OnClick([this] { Apply(); });
    DialogView::OpenOnClick<ResolutionDialog>(content.Find<Button>("JumpBtn/Display"));
}

void Setting::BindSwitches() {
    for (const auto& [name, setting] : Switches) {
        const auto toggle = content.Find("Display").Find(name).Find<Toggle>("Toggle");
        toggle.SetOn(*Global::userModel.*setting);
        // Copies the member pointer, because the handler outlives the loop. The profile is looked
        // up again at each change.
        toggle.OnChange([field = setting](bool isOn) { *Global::userModel.*field = isOn; });
    }
}

void Setting::BindVolumes() {
    const auto music = content.Find<Slider>("Music/MusicSlider");
    music.SetValue(Global::userModel->soundMusicVolume);
    music.OnChange([](float volume) {
        Global::userModel->soundMusicVolume = volume;
        // Storing the volume does not change the music that is playing, so the controller is told
        // too. The effect volume below is only stored.
        SoundMusicController::SetVolume(volume);
    });

    const auto effects = content.Find<Slider>("Music/EffectSlider");
    effects.SetValue(Global::userModel->soundEffectVolume);
    effects.OnChange([](float volume) { Global::userModel->soundEffectVolume = volume; });
}

void Setting::BindForm() {
    // Made while the dialog opens, before the player can touch a switch, so that the form
    // remembers the look from before this visit. The lines below read from it and must come after.
    form.emplace(*Global::userModel);
    const auto unit = content.Find<Dropdown>(UnitPath);
    unit.SetOptions(UnitOptions());
    unit.SetValue(static_cast<int>(form->hiddenHurtUnit));
    content.Find<InputField>(ThresholdPath).SetText(form->hiddenHurtNum);
    content.Find<InputField>(FloatGridPath).SetText(form->floatHurtGrid);

    for (const auto& [name, quality] : QualityToggles) {
        const auto toggle = content.Find("Pick/PickList").Find<Toggle>(name);
        // at() throws if a quality in the table has no name in the map.
        toggle.Find<Label>("Label").SetText(
            Util::QualityColor(quality, Define::QualityNameToString.at(quality)));
        // A quality missing from the map is added as false here, so it shows as off and is stored
        // that way by Apply.
        toggle.SetOn(form->keptQualities[quality]);
        toggle.OnChange([this, kind = quality](bool isOn) { form->keptQualities[kind] = isOn; });
    }
}

void Setting::Apply() {
    // The dropdown and the text fields have no change handlers, so their values are collected only
    // now; the quality toggles have already written theirs into the form.
    form->hiddenHurtUnit = Define::ChinaNumberUnit{content.Find<Dropdown>(UnitPath).Value()};
    form->hiddenHurtNum = content.Find<InputField>(ThresholdPath).Text();
    form->floatHurtGrid = content.Find<InputField>(FloatGridPath).Text();
    form->Apply();
    Close();
}

void ResolutionDialog::Start() {
    // Set ahead of BaseDialog::Start, so that the base class finds it in place when it sets itself
    // up.
    isClickMaskClose = false;
    BaseDialog::Start();
    topSlider = Find<Slider>("Panel/Content/TopPos/Slider");
    bottomSlider = Find<Slider>("Panel/Content/DownPos/Slider");
    scaleSlider = Find<Slider>("Panel/Content/DialogScale/Slider");

    const UserModel& user = *Global::userModel;
    topSlider.SetValue(user.upScreenPos);
    bottomSlider.SetValue(user.downScreenPos);
    scaleSlider.SetValue(user.dialogScale);
    // The handler for the scale is not attached yet, so the label and the panel are brought to the
    // stored value by hand.
    PreviewScale(user.dialogScale);

    // SetInsets takes both edges together, so moving either slider passes the values of both.
    for (const Slider& inset : {topSlider, bottomSlider})
        inset.OnChange([this](float) { MainScene::SetInsets(topSlider.Value(), bottomSlider.Value()); });
    scaleSlider.OnChange([this](float scale) { PreviewScale(scale); });
    Find<Button>("Panel/Bottom/Confirm").OnClick([this] { Confirm(); });
}

// Uses this dialog's own panel as the sample: a scale of 0.9 shrinks it and writes "90%".
void ResolutionDialog::PreviewScale(float scale) const {
    scaleSlider.Find<Label>("ScaleText").SetText(Format::Fixed(scale * 100, 0) + "%");
    Find("Panel").SetScale(scale);
}

// The insets are on screen already from the preview; storing them lets MainScene::Awake apply them
// again when the scene is next built.
void ResolutionDialog::Confirm() {
    UserModel& user = *Global::userModel;
    user.upScreenPos = topSlider.Value();
    user.downScreenPos = bottomSlider.Value();
    user.dialogScale = scaleSlider.Value();
    Util::ShowFloatMsg("配置已保存");
    Close();
}
