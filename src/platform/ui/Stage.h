#pragma once

#include "platform/ui/Component.h"

#include <optional>

class Tween;

/// Runs the scene: it owns the components and the tweens, and turns real time into fixed steps and frames.
/// Components step in the order they were attached.
class Stage {
public:
    Stage(Toolkit& toolkit, Audio& audio);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    static Stage& Current();

    /// The root of the scene, which is named "UI" and is as large as the canvas.
    const Node& Scene() const { return scene; }
    /// Scaled seconds since the game started.
    double Time() const { return time; }
    Point PointerPosition() const { return toolkit.PointerPosition(); }

    /// Loads a scene in the background. When it is ready it replaces the present one, at the end of a frame,
    /// and `onLoaded` attaches its components.
    void LoadScene(std::string templatePath, std::function<void(const Node&)> onLoaded,
                   std::function<void(float progress)> onProgress = {});
    bool IsLoading() const { return loading.has_value(); }

    void Frame(double realSeconds);
    void SetPaused(bool isPaused);
    /// Tells the components that the game ends. No hook runs after this.
    void Quit();

    void Add(const Node& node, std::unique_ptr<Component> component);
    /// The first live component that `matches`, or null.
    Component* FindComponent(const std::function<bool(Component&)>& matches) const;

    Toolkit& toolkit;
    Audio& audio;

private:
    friend class Tween;

    struct SceneLoad {
        std::string templatePath;
        std::function<void(const Node&)> onLoaded;
        std::function<void(float)> onProgress;
    };

    template <class Visit>
    void ForEachComponent(Visit visit);
    void SyncVisibility();
    void StepShown(void (Component::*hook)(float), float deltaTime);
    void AdvanceTweens(float deltaTime);
    void ContinueLoading();
    void DeleteDestroyed();

    Node scene;
    std::optional<SceneLoad> loading;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<Tween>> tweens;
    double time = 0;
    double unsteppedTime = 0;
    bool hasQuit = false;
};

/// Gives an item a component, made from `arguments`. The reference holds for as long as the item lives.
template <class T, class... Arguments>
T& Attach(const Node& node, Arguments&&... arguments) {
    auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& attached = *component;
    Stage::Current().Add(node, std::move(component));
    return attached;
}

/// Adds a copy of `T::Template` under `parent` and gives it a T.
template <class T, class... Arguments>
T& Spawn(const Node& parent, Arguments&&... arguments) {
    return Attach<T>(parent.Instantiate(T::Template), std::forward<Arguments>(arguments)...);
}

/// The oldest live T in the scene, or null.
template <class T>
T* FindComponent() {
    return static_cast<T*>(
        Stage::Current().FindComponent([](Component& each) { return dynamic_cast<T*>(&each); }));
}

/// An item of the scene by its whole path, such as "UI/Layout/Boss".
template <class Handle = Node>
Handle FindInScene(std::string_view path) {
    return Stage::Current().Scene().Find<Handle>(path.substr(path.find('/') + 1));
}

namespace Util {

/// The canvas: always 750 units wide, and as high as the window's shape makes it.
Rect GetScreenSize();

} // namespace Util
