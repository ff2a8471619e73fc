/*
 * Drives the one shared Dispatcher through its two routes: BroadEvent, which calls the observers
 * before it returns, and EventEnqueue, which holds a notice until Update. Each observer appends to
 * a string, so the final text shows both who ran and in what order. Observers belong to a Listener
 * and go when it is destroyed.
 */
#include "core/Dispatcher.h"
#include "support/RulesTest.h"

#include <thread>

namespace {

using enum Define::NoticeType;

class DispatcherTest : public RulesTest {
protected:
    void Record(Listener& listener, const std::string& name) {
        listener.RegisterObserver(HeroSort, [this, name] { calls += name; });
    }

    Dispatcher& bus = Dispatcher::Instance();
    std::string calls;
};

TEST_F(DispatcherTest, ObserversRunInOrderOnceEachAndEndWithTheirListener) {
    Listener first;
    Record(first, "a");
    Record(first, "again");
    // The second registration of the same listener for the same notice is logged and dropped;
    // "again" never shows up in the calls.
    EXPECT_EQ(LogWatch::Take("注册handler重复:HeroSort"), 1);
    {
        Listener second;
        Record(second, "b");
        bus.BroadEvent(HeroSort);
    }
    bus.BroadEvent(HeroSort);
    EXPECT_EQ(calls, "aba");
}

TEST_F(DispatcherTest, ListenersMayComeAndGoDuringABroadcast) {
    auto self = std::make_unique<Listener>();
    auto later = std::make_unique<Listener>();
    Listener last, newcomer;
    self->RegisterObserver(HeroSort, [&] {
        // This destroys the listener whose observer is running. The captures are still used below,
        // so the dispatcher must keep the callable alive until it returns.
        self.reset();
        later.reset();
        Record(newcomer, "n");
        calls += "s";
    });
    Record(*later, "gone");
    Record(last, "l");
    bus.BroadEvent(HeroSort);
    bus.BroadEvent(HeroSort);
    // The first broadcast gives "sl": the destroyed listener is passed over and the newcomer has
    // to wait. The second gives "ln".
    EXPECT_EQ(calls, "slln");
}

TEST_F(DispatcherTest, AnObserverThatThrowsEndsTheBroadcast) {
    Listener faulty, last;
    // The payload is the int 7, so asking for a BigInt throws std::bad_cast, which leaves
    // BroadEvent before the last listener is reached.
    faulty.RegisterObserver(HeroSort, [](const Notification& notice) { notice.Msg<BigInt>(); });
    Record(last, "l");
    EXPECT_THROW(bus.BroadEvent(HeroSort, 7), std::bad_cast);
    faulty.RemoveNotifications();
    bus.BroadEvent(HeroSort);
    EXPECT_EQ(calls, "l");
}

TEST_F(DispatcherTest, QueuedNoticesKeepTheirOrderAndThoseQueuedMeanwhileWait) {
    Listener listener;
    listener.RegisterObserver(HeroSort, [&](const Notification& notice) {
        calls += notice.Msg<char>();
        if (notice.Msg<char>() == 'a')
            bus.EventEnqueue(HeroSort, 'd');
    });
    for (const char name : {'a', 'b', 'c'})
        bus.EventEnqueue(HeroSort, name);
    bus.Update();
    EXPECT_EQ(calls, "abc");
    bus.Update();
    EXPECT_EQ(calls, "abcd");
}

TEST_F(DispatcherTest, AnotherThreadMayEnqueueWhileTheQueueDrains) {
    constexpr size_t Count = 2000;
    Listener listener;
    Record(listener, "x");
    std::thread poster([&] {
        for (size_t notice = 0; notice < Count; ++notice)
            bus.EventEnqueue(HeroSort);
    });
    for (size_t step = 0; step < Count; ++step)
        bus.Update();
    poster.join();
    // Collects what was posted after the loop's last Update. The string needs no lock, because
    // observers run inside Update on this thread.
    bus.Update();
    EXPECT_EQ(calls.size(), Count);
}

} // namespace
