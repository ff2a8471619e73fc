/*
 * Hands each notice at once to the observers of its type, or keeps it in a queue until Update
 * broadcasts it. The bus owns the observers, while a Listener holds bare pointers to its own and
 * gives them up for removal. A removal during a broadcast only marks the observer; the erasing
 * waits until the outermost broadcast ends. The mutex guards the queue alone, so registering,
 * removing and broadcasting must stay on one thread.
 */
#include "core/Dispatcher.h"

#include "platform/Log.h"

#include <fmt/core.h>

#include <algorithm>

Dispatcher& Dispatcher::Instance() {
    // Never destroyed: listeners with static lifetime still remove themselves while the program ends.
    static auto* const instance = new Dispatcher;
    return *instance;
}

void Dispatcher::Broadcast(const Notification& notice) {
    // Removed observers stay in their lists until no broadcast is walking them.
    struct Running {
        explicit Running(Dispatcher& dispatcher) : bus(dispatcher) { ++bus.runningBroadcasts; }
        // Runs on an exception too, so a throwing handler cannot leave the count raised and block
        // erasing for good.
        ~Running() {
            --bus.runningBroadcasts;
            bus.DropRemoved();
        }
        Dispatcher& bus;
    } running(*this);

    const auto& observers = observerMap.at(static_cast<size_t>(notice.Type));
    // A handler may register for this same type and make the vector reallocate, so the loop uses
    // an index and a count taken beforehand, not iterators.
    for (size_t index = 0, count = observers.size(); index < count; ++index) {
        const Observer& observer = *observers[index];
        if (observer.isRemoved)
            continue;
        if (observer.handler)
            observer.handler(notice);
        else
            Log::Warning("监听的handler为空");
    }
}

void Dispatcher::Update() {
    // The batch is moved out and the lock released before its events run; a handler that enqueues
    // would otherwise lock the mutex twice.
    for (const GameEvent& event : TakeQueue())
        event();
}

void Dispatcher::ClearQueue() {
    TakeQueue();
}

std::vector<Dispatcher::GameEvent> Dispatcher::TakeQueue() {
    const std::lock_guard lock(queueMutex);
    return std::exchange(queue, {});
}

Observer* Dispatcher::RegisterObserver(Define::NoticeType type, NotificationHandler handler) {
    auto& observers = observerMap.at(static_cast<size_t>(type));
    return observers.emplace_back(std::make_unique<Observer>(type, std::move(handler))).get();
}

void Dispatcher::RemoveObserver(Observer& observer) {
    observer.isRemoved = true;
    hasRemoved = true;
    DropRemoved();
}

void Dispatcher::DropRemoved() {
    if (!hasRemoved || runningBroadcasts > 0)
        return;
    hasRemoved = false;
    for (auto& observers : observerMap)
        std::erase_if(observers, [](const auto& observer) { return observer->isRemoved; });
}

void Listener::RegisterObserver(Define::NoticeType type, NotificationHandler handler) {
    const auto isOfType = [type](const Observer* observer) { return observer->type == type; };
    if (std::any_of(observers.begin(), observers.end(), isOfType))
        Log::Warning(fmt::format("注册handler重复:{}", Define::NameOf(type)));
    else
        observers.push_back(Dispatcher::Instance().RegisterObserver(type, std::move(handler)));
}

void Listener::RegisterObserver(Define::NoticeType type, std::function<void()> handler) {
    RegisterObserver(type, [handler = std::move(handler)](const Notification&) { handler(); });
}

void Listener::RemoveNotifications() {
    for (Observer* observer : std::exchange(observers, {}))
        Dispatcher::Instance().RemoveObserver(*observer);
}
