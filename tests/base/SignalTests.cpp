/*
 * Checks that signals and callbacks survive being changed, raised again or destroyed by the very
 * handlers they are running.
 */
#include "base/Callback.h"
#include "base/Signal.h"

#include <gmock/gmock.h>

namespace Tarnwick {
namespace {

using testing::ElementsAre;

TEST(Signal, HandlersMayRaiseConnectAndDisconnectDuringARaise) {
    Signal<int> signal;
    std::vector<int> heard;
    Connection late;
    Connection dropped;
    const Connection first = signal.Connect([&](int depth) {
        heard.push_back(10 + depth);
        if (depth == 0) {
            late = signal.Connect([&](int lateDepth) { heard.push_back(40 + lateDepth); });
            signal.Raise(1);
            dropped.Disconnect();
        }
    });
    dropped = signal.Connect([&](int depth) { heard.push_back(20 + depth); });
    const Connection third = signal.Connect([&](int depth) { heard.push_back(30 + depth); });

    signal.Raise(0);
    // The nested raise gives 11, 21, 31 and 41, as the late handler already belongs to it. Back in
    // the outer raise, the second handler is disconnected and the late one was connected too
    // recently, so only 30 follows.
    EXPECT_THAT(heard, ElementsAre(10, 11, 21, 31, 41, 30));
}

TEST(Signal, EitherSideMayDieFirst) {
    auto signal = std::make_unique<Signal<>>();
    int calls = 0;
    {
        const Connection brief = signal->Connect([&] { calls += 100; });
    }
    const Connection killer = signal->Connect([&] {
        // Destroys the signal in the middle of its raise; the handler still uses its capture
        // afterwards, and its connection outlives the signal.
        signal.reset();
        ++calls;
    });
    signal->Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Callback, MayBeEmptyOrReplaceItselfWhileRunning) {
    Callback<std::size_t()> callback;
    EXPECT_EQ(callback(), 0U);

    // The captured string has to outlive the assignment that empties the callback, since its last
    // index, 99, is read after that.
    callback = [&callback, kept = std::string(100, 'x')] {
        callback = nullptr;
        return kept.find_last_of('x');
    };
    EXPECT_EQ(callback(), 99U);
    EXPECT_FALSE(callback);
}

} // namespace
} // namespace Tarnwick
