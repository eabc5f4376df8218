/*
 * Tests easing curves, then tweens and sequences, by moving time and reading back what they wrote.
 * The fixture holds one float that tweens read and write, and a string to which callbacks add a
 * letter, so a single comparison shows which callbacks ran and in what order. Time moves through
 * simulated frames, or a test steers a tween directly with GoTo, Complete and Kill.
 */
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
protected:
    // The start value comes from the getter, not from an argument, so it depends on when the tween
    // first reads it. Linear easing keeps expected values simple: a quarter of the way from 0 to 4
    // is 1. Both lambdas capture the fixture, which must outlive the tween's last update.
    Ref<Tween> Towards(float to, float duration) {
        return Tweens::To([this] { return value; }, [this](float now) { value = now; }, to, duration)
            ->SetEase(Ease::Linear);
    }

    Callback Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    // Tests count on a new node resting at the origin with scale one.
    static Handle<Transform> MakeNode() { return SceneObject::Create("Node")->GetTransform(); }

    float value = 0.0f;
    std::string notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutJumps) {
    // Kinds declared after InOutBounce are not visited, so a new one placed there needs this bound
    // moved.
    for (int kind = 0; kind <= static_cast<int>(Ease::InOutBounce); ++kind) {
        const Easing easing{static_cast<Ease>(kind)};
        EXPECT_EQ(easing.Evaluate(0.0f), 0.0f) << kind;
        EXPECT_EQ(easing.Evaluate(1.0f), 1.0f) << kind;
        for (int step = 0; step < 2000; ++step) {
            // A change of 0.04 in 1/2000 of the way allows a slope of 80, steep enough for lively
            // curves but not for a break.
            ASSERT_NEAR(easing.Evaluate(step / 2000.0f), easing.Evaluate((step + 1) / 2000.0f), 0.04f) << kind;
        }
    }
}

TEST(EaseTest, KnownValues) {
    // Unset behaves as a quadratic ease-out: 1 - 0.5 * 0.5 = 0.75. Flash with 4 reaches its peak
    // after a quarter and ends back at 0.
    const std::tuple<Easing, float, float> cases[] = {
        {{Ease::Unset}, 0.5f, 0.75f},        {{Ease::InCubic}, 0.5f, 0.125f},
        {{Ease::InOutQuad}, 0.25f, 0.125f},  {{Ease::OutBack}, 0.58f, 1.1f},
        {{Ease::OutBounce}, 0.5454f, 0.75f}, {{Ease::Flash, 4.0f}, 0.25f, 1.0f},
        {{Ease::Flash, 4.0f}, 1.0f, 0.0f},   {{Ease::OutElastic, 1.0f, 0.4f}, 0.2f, 1.25f},
    };
    for (const auto& [easing, progress, expected] : cases) {
        EXPECT_NEAR(easing.Evaluate(progress), expected, 1e-3f) << static_cast<int>(easing.Kind);
    }
}

TEST_F(TweenTest, StartsAfterItsDelayFromTheValueItThenFindsAndCompletesOnce) {
    const Ref<Tween> tween = Towards(10.0f, 1.0f)->SetDelay(0.5f)->OnStart(Note('s'))->OnComplete(Note('c'));
    RunSeconds(0.4f);
    // Changed during the delay, so the tween must start from 6. After one second in all it is
    // halfway from 6 to 10, at 8.
    value = 6.0f;
    RunSeconds(0.6f);
    EXPECT_NEAR(value, 8.0f, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(tween->IsActive());
    // Killing with completion after the natural end must not report completion a second time.
    tween->Kill(true);
    EXPECT_EQ(notes, "sc");
}

TEST_F(TweenTest, TweensAndSequencesLoopAlike) {
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 1.0f, 4.0f}, {LoopType::Yoyo, 3.0f, 0.0f}, {LoopType::Incremental, 5.0f, 8.0f}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        for (const bool nested : {false, true}) {
            value = 0.0f;
            Ref<Tween> tween = Towards(4.0f, 1.0f);
            tween = nested ? Ref<Tween>(Tweens::MakeSequence()->Append(tween)) : tween;
            // 1.25 lies a quarter into the second loop. Restart gives 1, Yoyo runs back from 4 to
            // 3, and Incremental adds to the first loop's 4 to make 5.
            tween->SetLoops(2, type)->GoTo(1.25f);
            EXPECT_NEAR(value, inSecondLoop, 1e-4f) << nested;
            tween->Complete();
            EXPECT_EQ(value, atEnd) << nested;
        }
    }
}

TEST_F(TweenTest, SequenceChainsItsPartsAndScrubsBothWays) {
    const Ref<Sequence> inner = Tweens::MakeSequence()->Append(Towards(6.0f, 1.0f))->AppendCallback(Note('i'));
    const Ref<Sequence> sequence =
        Tweens::MakeSequence()->Append(Towards(2.0f, 1.0f))->AppendInterval(1.0f)->Append(inner);
    // The parts now fill four seconds: 0 to 1 moves to 2, then a gap, 2 to 3 moves on to 6, then
    // another gap. Prepending puts a ahead of b although both sit at time 0.
    sequence->InsertCallback(0.0f, Note('b'))->PrependCallback(Note('a'))->AppendInterval(1.0f);
    EXPECT_EQ(sequence->Duration(), 4.0f);

    sequence->GoTo(2.5f);
    EXPECT_NEAR(value, 4.0f, 1e-4f);
    sequence->GoTo(0.5f);
    // GoTo leaves the sequence paused, so a second of running time must not move the value from 1.
    RunSeconds(1.0f);
    EXPECT_NEAR(value, 1.0f, 1e-4f);
    sequence->Kill(true);
    EXPECT_EQ(value, 6.0f);
    EXPECT_EQ(notes, "abi");
}

TEST_F(TweenTest, LoopingSequenceRunsItsCallbacksInEachLoopUntilOneKillsIt) {
    const Ref<Sequence> sequence = Tweens::MakeSequence()->AppendCallback(Note('a'))->AppendInterval(0.01f);
    sequence->AppendCallback([&] {
        // The third loop has just added its a, making "ababa". Killing here must also stop the b
        // that follows in the same loop.
        if (notes.size() == 5) {
            sequence->Kill();
        }
    });
    sequence->AppendCallback(Note('b'))->SetLoops(Tween::Endless);
    RunSeconds(1.0f);
    EXPECT_EQ(notes, "ababa");
}

TEST_F(TweenTest, UpdateModesFollowTheirOwnClocks) {
    Tweens::SetDefaultUpdate(TweenUpdate::Fixed);
    Tweens::DelayedCall(0.1f, [&] { notes += Time::InFixedStep() ? 'f' : '?'; }, false);
    Tweens::DelayedCall(0.1f, Note('u'));
    Towards(1.0f, 0.1f)->SetUpdate(TweenUpdate::Late)->OnComplete(Note('l'));
    Towards(1.0f, 0.1f)->SetUpdate(TweenUpdate::Manual)->OnComplete(Note('m'));
    // At scale zero just the delayed call with its last argument left out goes on; the one given
    // false waits, as do the late and manual tweens.
    Time::SetScale(0.0f);
    RunSeconds(1.0f);
    EXPECT_EQ(notes, "u");
    Time::SetScale(1.0f);
    RunSeconds(1.0f);
    // Running frames does not move a manual tween, so m comes last, after this call.
    Tweens::ManualUpdate(0.1f, 0.1f);
    EXPECT_EQ(notes, "uflm");
}

TEST_F(TweenTest, KillByTargetAndLostTargets) {
    const Handle<Transform> kept = MakeNode();
    const Handle<Transform> lost = MakeNode();
    Tweens::Move(kept, {1, 2, 0}, 1.0f)->OnComplete(Note('k'));
    Tweens::Move(lost, {1, 2, 0}, 1.0f)->OnComplete(Note('x'));
    // A sequence outlives the loss of a part's target and still completes, whereas the plain tween
    // on the lost node ends without its callback.
    Tweens::MakeSequence()->Append(Tweens::Scale(lost, {}, 1.0f))->OnComplete(Note('s'));
    RunFrames(2);
    EXPECT_EQ(Tweens::Kill(kept, true), 1);
    EXPECT_EQ(kept->Position(), Vector3(1, 2, 0));
    Destroy(lost->GetSceneObject());
    RunSeconds(1.0f);
    EXPECT_EQ(notes, "ks");
}

TEST_F(TweenTest, AFailingSetterIsLoggedOnceAndNeverCompletes) {
    const Ref<Tween> tween = Tweens::Number(0, 1, 0.0f, [](float) { Throw("broken"); })->OnComplete(Note('c'));
    // The second frame would let a tween that survived its error fail again.
    RunFrames(2);
    EXPECT_TRUE(TakeError("broken"));
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, FromBlendAndRotate) {
    const Handle<Transform> node = MakeNode();
    // From applies the given value at once, before any frame runs, and makes the present scale the
    // goal.
    Tweens::Scale(node, Vector3::Zero, 1.0f)->From();
    EXPECT_EQ(node->LocalScale(), Vector3::Zero);
    Tweens::BlendMove(node, {1, 0, 0}, 1.0f);
    // Blended moves add up even while they overlap: (1, 0, 0) and (2, 3, 0) end at (3, 3, 0).
    Tweens::BlendLocalMove(node, {2, 3, 0}, 0.5f);
    // The rotation takes the short way round, so 350 degrees ends as -10.
    Tweens::LocalRotate(node, Vector3(0, 0, 350), 1.0f);
    RunSeconds(1.0f);
    EXPECT_EQ(node->LocalScale(), Vector3::One);
    EXPECT_LT(Vector3::Distance(node->Position(), {3, 3, 0}), 1e-4f);
    EXPECT_NEAR(node->LocalEulerAngles().Z, -10.0f, 1e-3f);
}

TEST_F(TweenTest, ShakeAndPunchStayInBoundsEndAtRestAndAllocateNothing) {
    const Handle<Transform> node = MakeNode();
    Tweens::ShakePosition(node, {1, 1, 0}, 1.0f);
    Tweens::PunchScale(node, {0.5f, 0, 0}, 1.0f, 10, 0.0f);
    // Runs one frame before counting starts, so that what the tweens allocate on their first
    // update is left out.
    RunFrames();
    float farthest = 0.0f;
    float widest = 0.0f;
    const AllocationCounter allocations;
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        farthest = std::max(farthest, node->Position().Magnitude());
        widest = std::max(widest, node->LocalScale().X);
        // With 0 as its last argument the punch does not swing below the resting scale; it peaks
        // at 1 + 0.5.
        ASSERT_GE(node->LocalScale().X, 1.0f);
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_NEAR(farthest, 1.0f, 1e-3f);
    EXPECT_NEAR(widest, 1.5f, 1e-3f);
    RunSeconds(0.2f);
    EXPECT_EQ(node->Position(), Vector3::Zero);
    EXPECT_EQ(node->LocalScale(), Vector3::One);
}

}
}
