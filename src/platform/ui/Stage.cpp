/*
 * Drives every component and tween from one call to Frame: fixed steps first, then tweens, scene
 * loading, visibility hooks and Update, and last the deletion of what was destroyed. Items and
 * components die at different moments: an item is only marked at first, and DeleteDestroyed later
 * says farewell to its components before the toolkit frees it. Hooks may attach, destroy or load
 * while a pass runs, and the loops are built to bear that.
 */
#include "platform/ui/Stage.h"

#include "platform/Log.h"
#include "platform/Machine.h"
#include "platform/ui/Tween.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// After a longer stall the game falls behind instead of freezing while it catches up.
constexpr double LongestFrame = 0.5;

Stage* current = nullptr;

} // namespace

Stage::Stage(Toolkit& shownWith, Audio& heardOn) : toolkit(shownWith), audio(heardOn) {
    current = this;
}

// Components go from the newest to the oldest and get no OnHidden or OnDestroy here. The pointer
// is cleared last, so destructors can still reach Stage::Current().
Stage::~Stage() {
    tweens.clear();
    while (!components.empty())
        components.pop_back();
    scene.Destroy();
    toolkit.DeleteDestroyed();
    current = nullptr;
}

Stage& Stage::Current() {
    if (!current)
        throw std::logic_error("no Stage has been set up");
    return *current;
}

// By index, because a hook may attach further components; those are visited too.
template <class Visit>
void Stage::ForEachComponent(Visit visit) {
    for (size_t index = 0; index < components.size(); ++index)
        Log::Catching([&] { visit(*components[index]); });
}

void Stage::Add(const Node& node, std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // The root must be set before Awake, which may already use it. The reference stays good if
    // Awake attaches more, since the vector moves only the pointers.
    added.root = node;
    Log::Catching([&] { added.Awake(); });
}

Component* Stage::FindComponent(const std::function<bool(Component&)>& matches) const {
    for (const std::unique_ptr<Component>& component : components) {
        // Components of an item destroyed in this frame are still listed until DeleteDestroyed,
        // hence the test for life.
        if (matches(*component) && component->root.IsAlive())
            return component.get();
    }
    return nullptr;
}

void Stage::LoadScene(std::string templatePath, std::function<void(const Node&)> onLoaded,
                      std::function<void(float)> onProgress) {
    // Only stores the request, which ContinueLoading polls once a frame. A second call before the
    // first is done replaces it, and the first onLoaded never runs.
    loading = {std::move(templatePath), std::move(onLoaded), std::move(onProgress)};
}

void Stage::Frame(double realSeconds) {
    if (hasQuit)
        return;
    // The cap applies before the scale: a stall of 3 seconds at a timeScale of 2 gives 0.5 * 2 = 1
    // second of game time.
    const double deltaTime = std::min(realSeconds, LongestFrame) * Machine::Current().timeScale;
    for (unsteppedTime += deltaTime; unsteppedTime >= FixedDeltaTime; unsteppedTime -= FixedDeltaTime) {
        time += FixedDeltaTime;
        // Repeated before each step, so that an item shown by the step before gets Start and
        // OnShown ahead of its first FixedUpdate.
        SyncVisibility();
        StepShown(&Component::FixedUpdate, FixedDeltaTime);
    }
    AdvanceTweens(static_cast<float>(deltaTime));
    ContinueLoading();
    SyncVisibility();
    StepShown(&Component::Update, static_cast<float>(deltaTime));
    DeleteDestroyed();
}

void Stage::SetPaused(bool isPaused) {
    if (!hasQuit)
        ForEachComponent([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void Stage::Quit() {
    // The flag is set before the hooks run, so a hook that calls Quit again does nothing.
    if (!std::exchange(hasQuit, true))
        ForEachComponent([](Component& component) { component.OnApplicationQuit(); });
}

void Stage::SyncVisibility() {
    ForEachComponent([](Component& component) {
        if (component.isShown == component.root.IsShown())
            return;
        component.isShown = !component.isShown;
        if (!component.isShown)
            return component.OnHidden();
        // Start waits until the item is first shown and runs once, just before the first OnShown.
        if (!std::exchange(component.isStarted, true))
            component.Start();
        component.OnShown();
    });
}

void Stage::StepShown(void (Component::*hook)(float), float deltaTime) {
    ForEachComponent([=](Component& component) {
        // The recorded flag tells that OnShown is due or done; the live one catches an item that
        // an earlier component hid during this same pass.
        if (component.isShown && component.root.IsShown())
            (component.*hook)(deltaTime);
    });
}

void Stage::AdvanceTweens(float deltaTime) {
    // The count is taken beforehand, so a tween played by a completion handler begins in the next
    // frame.
    for (size_t index = 0, count = tweens.size(); index < count; ++index)
        Log::Catching([&] { tweens[index]->Advance(deltaTime); });
    std::erase_if(tweens, [](const std::unique_ptr<Tween>& tween) { return tween->IsOver(); });
}

void Stage::ContinueLoading() {
    if (!loading)
        return;
    const float progress = toolkit.Preload(loading->templatePath);
    if (loading->onProgress)
        Log::Catching([&] { loading->onProgress(progress); });
    if (progress < 1)
        return;

    // The request is taken out before onLoaded runs, so that handler may itself call LoadScene.
    const SceneLoad loaded = *std::exchange(loading, std::nullopt);
    scene.Destroy();
    DeleteDestroyed();
    scene = Node(toolkit.CreateScene(loaded.templatePath));
    Log::Catching([&] { loaded.onLoaded(scene); });
}

void Stage::DeleteDestroyed() {
    const auto isLiving = [](const std::unique_ptr<Component>& component) {
        return component->root.IsAlive();
    };
    // A farewell may destroy further items, whose components must then get theirs before the items go.
    while (!std::all_of(components.begin(), components.end(), isLiving)) {
        // The dead leave the list before their hooks run, so a hook can attach components without
        // disturbing this loop. The partition is stable to keep the living in order of attachment.
        const auto firstGone = std::stable_partition(components.begin(), components.end(), isLiving);
        const std::vector<std::unique_ptr<Component>> gone(std::make_move_iterator(firstGone),
                                                           std::make_move_iterator(components.end()));
        components.erase(firstGone, components.end());
        for (const std::unique_ptr<Component>& component : gone) {
            if (component->isShown)
                Log::Catching([&] { component->OnHidden(); });
            Log::Catching([&] { component->OnDestroy(); });
        }
    }
    toolkit.DeleteDestroyed();
}

Rect Util::GetScreenSize() {
    return Stage::Current().Scene().CanvasRect();
}
