/*
 * Throws a rule's items into the battle and manages a drop from its setup to its return to the
 * pool. Create starts a routine that makes the items one after another and sends them out around a
 * circle or away from the hero. A drop is then set up by Init, moved by FallTo and reported to the
 * battle by Land. Drops of the same item share a counter that decides whether a new one shows its
 * effects. Since the objects are reused, ReturnToPool has to undo what a use has left behind.
 */
#include "battle/units/effects/Drop.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/MarksOnScreenUI.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/DropCollector.h"
#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/effects/IUnitDrop.h"
#include "core/random/IRandom.h"
#include "core/routines/BattleRoutineHelper.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/object/Log.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/TransformTweens.h"

namespace game {

namespace {

constexpr float FallSeconds = 0.3f;
// Degrees to either side, so the throws fan out over a quarter circle.
constexpr float AwayFromHeroSpread = 45.0f;

/// How many drops of each item lie around.
std::unordered_map<Handle<DropItemConfig>, Ref<Cells::Ref<int>>> counters;

/// The arguments of Drop::Create, with their defaults filled in.
struct DropThrow {
    Ref<IUnitDrop> Rule;
    Vector2 Position;
    float Distance = 0.0f;
    MinMax Multiplier;
    bool DisableWhileDropping = false;
    bool AwayFromHero = false;
    std::function<void(Drop&)> OnCreated;
};

/// The item itself or what the battle replaces it by; none when it is not to drop.
Ref<DropItemConfig> ChooseItem(Ref<DropItemConfig> item) {
    const Battle::ReplaceDropInfo* replacement = item ? Battle::Active->ReplaceDrops.Find(item) : nullptr;
    // The chance is in percent: at 30, a draw of 30 or less replaces the item.
    if (replacement && replacement->Chance >= Battle::Active->Random->NextPercent()) {
        item = replacement->Replace;
    }
    // Reached by an empty entry of the rule and also by a replacement that names no item.
    if (!item) {
        Log::Error("Empty drop for unit");
        return {};
    }
    // Asked of the item after the replacement. A skipped item is no error, so nothing is logged.
    return item->ShouldSkip() ? nullptr : item;
}

Vector2 DrawDirectionAwayFromHero(Vector2 position) {
    const Vector2 away = (position - Battle::Active->Hero->Transform->Position).Normalized();
    return away.Rotated(Random::Range(-AwayFromHeroSpread, AwayFromHeroSpread));
}

void ThrowItem(const DropThrow& toss, DropItemConfig& item, float degrees) {
    const Handle<Drop> drop = Battle::Active->CreateDrop(item, toss.Position);
    if (toss.OnCreated) {
        // Runs before the landing point is worked out and the fall begins, so the callback can
        // still prepare the drop.
        toss.OnCreated(*drop);
    }
    const Vector2 direction =
        toss.AwayFromHero ? DrawDirectionAwayFromHero(toss.Position) : Vector2::FromHeading(degrees);
    const float distance = toss.Distance * toss.Multiplier.GetRandom();
    drop->FallTo(Drop::GetDropFallPosition(*drop, toss.Position, direction, distance), toss.DisableWhileDropping);
}

// Takes its arguments by value, because the routine goes on after Create has returned and must not
// refer to the caller's variables.
Routine ThrowItems(DropThrow toss) {
    const float startAngle = Random::Range(0.0f, 360.0f);
    if (!toss.Rule) {
        co_return;
    }
    const std::vector<Ref<DropItemConfig>> items = toss.Rule->GetDrop();
    for (size_t i = 0; i < items.size(); ++i) {
        if (const Ref<DropItemConfig> item = ChooseItem(items[i])) {
            // Spreads the items evenly from a random start: four items starting at 30 degrees go
            // to 30, 120, 210 and 300. An item that is left out still takes up its angle.
            ThrowItem(toss, *item, startAngle + static_cast<float>(i) * 360.0f / static_cast<float>(items.size()));
            co_yield Wait::InFixedUpdate(Battle::Config->Drop.PauseBetweenDrop);
        }
    }
}

}

// The counters are static, so without this their numbers would carry over a reset.
ON_RESET {
    Drop::ResetCounter();
}

DESCRIBE(Drop, DropBase) {
    FIELD(WaveCompleteFx).Optional();
    FIELD(CollectFx).Optional();
    FIELD(CollectOnHeroFx).Optional();
    FIELD(CollectEndWaveFx).Optional();
    FIELD(CollectSound);
    FIELD(Animator).Optional();
    FIELD(AnimatorView).Optional();
    FIELD(Fx).Optional();
    FIELD(NoFx).Optional();
    FIELD(RaycastCollider).Optional();
}

// Needs an active battle with a hero. A fallDistance of 0 stands for the configured distance, and
// without a multiplier a drop lands anywhere from the origin to the full distance. The items come
// from a routine, over time, so a caller reaches them through onCreated.
void Drop::Create(const Ref<IUnitDrop>& rule, Vector2 position, float fallDistance,
                  std::optional<MinMax> randomFallMultiplier, bool disableWhileDropping, bool awayFromHero,
                  std::function<void(Drop&)> onCreated) {
    if (!Battle::Active->Hero->BattleStats->DropEnabled) {
        return;
    }
    BattleRoutineHelper::LaunchRoutine(ThrowItems({
        .Rule = rule,
        .Position = position,
        .Distance = fallDistance != 0.0f ? fallDistance : Battle::Config->Drop.CoinDropDistance,
        .Multiplier = randomFallMultiplier.value_or(MinMax(0.0f, 1.0f)),
        .DisableWhileDropping = disableWhileDropping,
        .AwayFromHero = awayFromHero,
        .OnCreated = std::move(onCreated),
    }));
}

void Drop::CreateInRing(const Ref<IUnitDrop>& rule, Vector2 position, const MinMax& fallDistance,
                        bool disableWhileDropping) {
    // Turns the inner radius into a share of the outer one, as Create scales a single distance. A
    // ring from 2 to 8 gives 0.25, so the multiplier runs from 0.25 to 1 and the distance from 2
    // to 8.
    const float nearestShare = fallDistance.Max > 0.0f ? fallDistance.Min / fallDistance.Max : 0.0f;
    Create(rule, position, fallDistance.Max, MinMax(nearestShare, 1.0f), disableWhileDropping);
}

Vector2 Drop::GetDropFallPosition(const Drop& drop, Vector2 origin, Vector2 direction, float distance) {
    if (const Handle<CircleCollider> body = drop.RaycastCollider) {
        const QueryFilter walls = QueryFilter::Solid(LayerMask::Only(Battle::Config->Layers.Environment));
        // Sweeps the drop's own circle instead of a thin ray, so the shortened distance leaves
        // room for its body in front of the wall.
        const auto hit =
            Physics::CircleCast(body->GetTransform().Position2D(), body->Radius(), direction, distance, walls);
        // A fraction of 0 means that the circle touches a wall from the start. Such a hit is
        // ignored, or the drop could not be thrown out of it.
        if (hit && hit->Fraction != 0.0f) {
            distance = hit->Distance;
        }
    }
    return origin + direction * distance;
}

void Drop::ResetCounter() {
    counters.clear();
}

void Drop::Init(DropItemConfig& item, bool enableAnimator) {
    // Set first, since JoinCount reads it here and RemoveMark needs it later.
    Item = item;
    if (item.ShowUIMark) {
        if (const Handle<MarkOnScreenBorderUI> mark = MarksOnScreenUI::Register(GetTransform(), item.UIMark)) {
            mark->SetIcon(item.Icon);
        }
    }
    if (Animator && enableAnimator) {
        Animator->SetEnabled(true);
    }
    ResetAnimatorView();
    // With a negative CountWithFxs the drop stays out of the counting, and Fx and NoFx are left as
    // they are.
    if (item.CountWithFxs >= 0) {
        JoinCount();
    }
    CompleteInit();
}

void Drop::FallTo(Vector2 landing, bool disableWhileDropping) {
    if (disableWhileDropping) {
        SetEnabled(false);
    }
    _fall = Tweens::Move(GetTransform(), Vector3(landing), FallSeconds);
    // The flag is passed on so that Land enables only a drop that was disabled for this fall.
    _fall->OnComplete([self = Handle(this), disableWhileDropping] { self->Land(disableWhileDropping); });
}

void Drop::Collect(Unit&, bool endWave) {
    RemoveMark();
    IsCollected = true;
    SetActive(false);
    CollectSound.Play();
    // The two effects do not stand in for each other: at the end of a wave, a drop without a
    // CollectEndWaveFx shows none here.
    if (const Handle<SceneObject> effect = endWave ? CollectEndWaveFx : CollectFx) {
        Battle::Instantiate(effect, GetTransform().Position2D());
    }
    if (CollectOnHeroFx && Battle::Active) {
        if (const Handle<DropCollector> collector = Battle::Active->Hero->DropCollector()) {
            Instantiate(CollectOnHeroFx, collector->GetTransform());
        }
    }
}

void Drop::ReturnToPool() {
    // Differs after each return, so a remembered value tells whether the object is still in the
    // same use.
    ++UseCount;
    if (const Ref<Tween> fall = std::exchange(_fall, nullptr)) {
        // A fall that is still running would go on moving the object in its next use.
        fall->Kill();
    }
    // Emptying the field first means that a drop leaves the count once, even if it is returned
    // twice. The drop has its own Ref to the counter, so after ResetCounter it lowers the old
    // counter and not a new one.
    if (const auto count = std::exchange(_count, nullptr)) {
        --count->Value;
    }
    // Collect has done this already, but a drop can come back without having been collected.
    RemoveMark();
    // A fall that was cut short does not get to Land, which would have enabled the drop again.
    SetEnabled(true);
    IsCollected = false;
    DisableAnimator();
}

void Drop::DisableAnimator() {
    if (Animator) {
        Animator->SetEnabled(false);
        // Follows the disabling, so that the animator cannot write its pose over the reset one.
        ResetAnimatorView();
    }
}

void Drop::ResetAnimatorView() {
    if (AnimatorView) {
        AnimatorView->SetLocalPosition(Vector3::Zero);
        AnimatorView->SetLocalScale(Vector3::One);
    }
}

void Drop::JoinCount() {
    Ref<Cells::Ref<int>>& counter = counters[Item];
    if (!counter) {
        counter = New<Cells::Ref<int>>();
    }
    _count = counter;
    // Decided once, on joining: a drop that starts without effects does not gain them when others
    // leave.
    const bool showsFx = _count->Value++ <= Item->CountWithFxs;
    if (Fx) {
        Fx->SetActive(showsFx);
    }
    if (NoFx) {
        NoFx->SetActive(!showsFx);
    }
}

void Drop::RemoveMark() {
    // Item is empty until the first Init.
    if (Item && Item->ShowUIMark) {
        MarksOnScreenUI::Unregister(GetTransform());
    }
}

void Drop::Land(bool enable) {
    if (enable) {
        SetEnabled(true);
    }
    // The battle may be over before the fall is.
    if (Battle::Active) {
        Battle::Active->HandleDropLanded(*this);
    }
}

}
