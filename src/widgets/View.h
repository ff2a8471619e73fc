#pragma once

#include "core/Dispatcher.h"
#include "core/Prompter.h"
#include "platform/ui/Stage.h"

/// The base of the game's pages, rows and dialogs: a component that can listen to the event bus.
class View : public Component {
protected:
    /// Listens until the view is destroyed or calls RemoveNotifications. The handler takes the Notification,
    /// or nothing.
    template <class Handler>
    void Observe(Define::NoticeType type, Handler handler) {
        listener.RegisterObserver(type, Guarded(std::move(handler)));
    }

    void RemoveNotifications() { listener.RemoveNotifications(); }

private:
    Listener listener;
};
