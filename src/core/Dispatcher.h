#pragma once

#include "core/Define.h"

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

/// A notice as an observer receives it. The payload is valid only during the call.
class Notification {
public:
    template <class Payload>
    Notification(Define::NoticeType type, const Payload& msg)
        : Type(type), payload(&msg), held(&typeid(msg)) {}

    template <class Payload>
    bool Holds() const {
        return *held == typeid(Payload);
    }

    /// Throws std::bad_cast when the notice carries something else.
    template <class Payload>
    const Payload& Msg() const {
        if (!Holds<Payload>())
            throw std::bad_cast();
        return *static_cast<const Payload*>(payload);
    }

    const Define::NoticeType Type;

private:
    const void* payload;
    const std::type_info* held;
};

using NotificationHandler = std::function<void(const Notification&)>;

/// One registration.
struct Observer {
    Define::NoticeType type;
    NotificationHandler handler;
    bool isRemoved = false;
};

/// The event bus. Models, pages and dialogs announce changes here instead of calling each other.
/// Define::NoticeType lists the payload of each notice; a Listener receives them.
class Dispatcher {
public:
    struct NoPayload {};

    static Dispatcher& Instance();

    /// Calls the observers at once, in the order they registered. One that registers meanwhile waits for the
    /// next broadcast, one that is removed meanwhile is not called, and one that throws ends the broadcast.
    template <class Payload = NoPayload>
    void BroadEvent(Define::NoticeType type, const Payload& msg = {}) {
        Broadcast(Notification(type, msg));
    }

    /// Keeps the notice for the next step of the main loop. Any thread may call this.
    template <class Payload = NoPayload>
    void EventEnqueue(Define::NoticeType type, Payload msg = {}) {
        const std::lock_guard lock(queueMutex);
        queue.emplace_back([this, type, data = std::move(msg)] { BroadEvent(type, data); });
    }

    /// Broadcasts the queued notices. Those that their observers enqueue wait for the next call.
    void Update();
    void ClearQueue();

private:
    friend class Listener;
    using GameEvent = std::function<void()>;

    Dispatcher() = default;

    void Broadcast(const Notification& notice);
    Observer* RegisterObserver(Define::NoticeType type, NotificationHandler handler);
    void RemoveObserver(Observer& observer);
    void DropRemoved();
    std::vector<GameEvent> TakeQueue();

    std::array<std::vector<std::unique_ptr<Observer>>, Define::NoticeTypeCount + 1> observerMap;
    int runningBroadcasts = 0;
    bool hasRemoved = false;

    std::mutex queueMutex;
    std::vector<GameEvent> queue;
};

/// An object's registrations on the bus, one for each type of notice. They end when the Listener does, so an
/// observer is never called after its object has gone.
class Listener {
public:
    Listener() = default;
    ~Listener() { RemoveNotifications(); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    void RegisterObserver(Define::NoticeType type, NotificationHandler handler);
    /// For a handler that needs no payload.
    void RegisterObserver(Define::NoticeType type, std::function<void()> handler);
    void RemoveNotifications();

private:
    std::vector<Observer*> observers;
};
