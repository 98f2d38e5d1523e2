/*
 * Checks what becomes of coroutines, timers and channel handlers when their owner ends, fails or
 * is destroyed while they wait. Worker's methods leave words in a shared trace, and the tests
 * compare the whole trace, so both the order and anything extra count. Time moves only through
 * Step and RunFor, which makes each resumption fall on a known frame.
 */
#include <gmock/gmock.h>

#include "engine/core/scope_exit.h"
#include "engine/core/task.h"
#include "support/engine_fixture.h"

namespace merrodale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

class Worker : public Component {
public:
    explicit Worker(Trace& trace) : trace(trace) {}

    Task<int> Work(float seconds) {
        // Runs when the coroutine ends, and also when it is destroyed in mid-wait; "unwound"
        // without "worked" therefore means it was cut short.
        const ScopeExit cleanUp([this] { trace.push_back("unwound"); });
        trace.push_back("began");
        co_await Delay(seconds);
        trace.push_back("worked");
        co_return 7;
    }

    // If the awaited task is cancelled there is no number to note, and "released" is all that is
    // left in the trace.
    Task<> Await(Task<int> task) {
        const ScopeExit cleanUp([this] { trace.push_back("released"); });
        const int result = co_await task;
        trace.push_back(std::to_string(result));
    }

    Task<int> Fail() {
        // Puts the failure off to a later frame, so that it strikes while others are already
        // waiting.
        co_await NextFrame();
        throw std::runtime_error("broke");
    }

private:
    Trace& trace;
};

class Lifetime : public EngineFixture {
protected:
    Worker& AddWorker() { return scene.AddChild().Add<Worker>(trace); }

    Trace trace;
};

TEST_F(Lifetime, ATaskStartsAtOnceAndHandsItsResultToItsAwaiter) {
    Worker& worker = AddWorker();
    worker.Await(worker.Work(1));
    // 59 frames stop just short of a second. The sixtieth finishes the work, unwinds its locals
    // and only then resumes the awaiter, all in one frame.
    Step(59);
    EXPECT_THAT(trace, ElementsAre("began"));
    Step();
    EXPECT_THAT(trace, ElementsAre("began", "worked", "unwound", "7", "released"));
}

TEST_F(Lifetime, AnOwnerDestroyedInMidWaitUnwindsItsTaskAndReleasesWhoeverAwaitsIt) {
    const Handle doomed = AddWorker();
    AddWorker().Await(doomed->Work(1));
    doomed->After(0.5f, [this] { trace.push_back("timer"); });
    doomed->GetNode().Destroy();
    // Destroy does not take effect at once: the handle still holds here and is empty once frames
    // have run. Neither the timer at 0.5 nor the work due at 1 gets to run.
    EXPECT_TRUE(doomed);
    RunFor(2);
    EXPECT_FALSE(doomed);
    EXPECT_THAT(trace, ElementsAre("began", "unwound", "released"));
}

TEST_F(Lifetime, AnAnswerMayComeEarlyOrTwiceOrAfterItsAwaiterIsGone) {
    const Answer<int> early;
    early.Complete(1);
    // The first answer stands and this one is ignored.
    early.Complete(2);
    AddWorker().Await(early.AsTask());

    const Answer<int> late;
    Worker& doomed = AddWorker();
    doomed.Await(late.AsTask());
    doomed.GetNode().Destroy();
    // Lets the destruction happen, so that the answer below finds its awaiter already gone.
    Step();
    late.Complete(3);
    EXPECT_THAT(trace, ElementsAre("1", "released", "released"));
}

TEST_F(Lifetime, WhenAllWaitsForTheSlowestAndAnUnawaitedFailureIsLoggedOnce) {
    Worker& worker = AddWorker();
    // Fail breaks on the next frame, but the whole still waits the full second for Work.
    Task<> all = WhenAll({worker.Work(1), worker.Fail()});
    RunFor(0.5f);
    EXPECT_FALSE(all.IsDone());
    RunFor(0.5f);
    EXPECT_TRUE(all.IsDone());
    // Lets go of the task without asking for its result, so the log is the only place where the
    // failure can show.
    all = {};
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("broke")));
}

TEST_F(Lifetime, ARepeatingTimerCanCancelItselfAndLeavesWaitsAlone) {
    Worker& worker = AddWorker();
    int calls = 0;
    worker.Work(3);
    worker.Every(0.5f, 0.25f, [&] {
        // Cancels from inside the timer's own callback. The Delay that Work is waiting on is no
        // timer of this kind and still ends at 3 seconds.
        if (++calls == 3) worker.CancelTimers();
    });
    RunFor(4);
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(trace, ElementsAre("began", "worked", "unwound"));
}

TEST_F(Lifetime, AChannelSurvivesWhateverItsHandlersDo) {
    // Held by pointer so that a handler can destroy the channel while Raise is still running.
    auto channel = std::make_unique<Channel<int>>();
    auto dying = std::make_unique<Owner>(engine.GetScheduler());
    const Owner leaving(engine.GetScheduler());
    const auto note = [this](std::string who) {
        return [this, who](int value) { trace.push_back(who + std::to_string(value)); };
    };
    channel->Subscribe(scene, [&](int value) {
        // Raise(2) below reaches this handler too; without the check it would raise again without
        // end.
        if (value != 1) return;
        dying.reset();
        channel->Unsubscribe(leaving);
        channel->Subscribe(scene, note("joined"));
        // The nested round reaches "stayed" and the new "joined". The outer round then goes on
        // despite the throw and the lost channel, but leaves out "joined", which was not there
        // when it began.
        channel->Raise(2);
        channel.reset();
        throw std::runtime_error("broke");
    });
    channel->Subscribe(*dying, note("dead"));
    channel->Subscribe(leaving, note("left"));
    channel->Subscribe(scene, note("stayed"));
    channel->Raise(1);
    EXPECT_THAT(trace, ElementsAre("stayed2", "joined2", "stayed1"));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("broke")));
}

}  // namespace
}  // namespace merrodale
