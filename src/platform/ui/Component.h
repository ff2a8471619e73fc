#pragma once

#include "platform/ui/Controls.h"

#include <memory>

/// The behaviour of one item of the scene. The stage owns it, calls its hooks, and deletes it at the end of
/// the frame in which its item is destroyed. What a hook throws is logged, and the game goes on.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const Node& Root() const { return root; }

    template <class Handle = Node>
    Handle Find(std::string_view path) const {
        return root.Find<Handle>(path);
    }

    /// Wraps a callback that may outlive this component (a reply, a confirmation, a video, a handler on
    /// another component's item), so that it does nothing once the component's item has been destroyed.
    template <class Callback>
    auto Guarded(Callback callback) const {
        return
            [owner = root, callback = std::move(callback)](
                const auto&... arguments) -> std::invoke_result_t<const Callback&, decltype(arguments)...> {
                if (owner.IsAlive())
                    callback(arguments...);
            };
    }

protected:
    /// At once when it is attached. Root() is not yet set in the constructor.
    virtual void Awake() {}
    /// When it is first shown, before the next step or picture.
    virtual void Start() {}
    /// Each time it becomes visible; the first time, right after Start.
    virtual void OnShown() {}
    /// Each time it stops being visible, which includes being destroyed while shown.
    virtual void OnHidden() {}
    /// Every fixed step while it is shown.
    virtual void FixedUpdate(float /*deltaTime*/) {}
    /// Every frame while it is shown, after the fixed steps. The time is scaled.
    virtual void Update(float /*deltaTime*/) {}
    /// Its items can still be read. Not called when the game quits.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Stage;

    Node root;
    bool isStarted = false;
    bool isShown = false;
};
