/*
 * Takes a reward drop from placement to removal. An Initialize overload stores the arena, cell and
 * reward and clears IsCollected; without it Collect has no reward to grant. Collect pays the
 * reward into the current player's profile at once, tells the arena, and starts a routine that
 * only shows what was received. That routine shrinks the drop, chooses between the reward popup
 * and the fly effect, and destroys the scene object as its last step. The wrapper at the end
 * changes which fly effect a reward reports and forwards the rest to the reward inside it.
 */
#include "modes/mining/idle_miner/drops/IdleMinerRewardDrop.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "meta/menu/SetWorldPositionForUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/ChestReward.h"
#include "meta/rewards/kinds/RandomRewards.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerConfig.h"
#include "modes/mining/idle_miner/ui/IdleMinerUIManager.h"
#include "presentation/audio/Sounds.h"

#include <algorithm>
#include <exception>

namespace game {

DESCRIBE(IdleMinerRewardDrop, Component) {
    FIELD(SerializedReward).Optional();
    FIELD(AnimatorView).Optional();
    FIELD(CollectSound).Optional();
    FIELD(DropSpriteRenderer).Optional();
    FIELD(IsInterestingFlag).Optional();
    FIELD(FlyEffectOverride).Optional();
    METHOD(Collect);
}

namespace {

constexpr float DefaultCollectionDuration = 0.2f;
constexpr float DefaultCollectionMinScale = 0.5f;
constexpr const char* Source = "IdleMiner";

std::string CellText(Vector2Int cell) {
    return engine::Format("({0}, {1})", cell.X, cell.Y);
}

/// The numbers rise where the drop lay: they are laid on the mine's screen over the drop's cell, just above the
/// screen's own controls, so that a popup opened while they rise covers them as it covers the mine.
void PlaceOverTheMine(const Handle<SceneObject>& effect, Vector3 worldPosition) {
    const Handle<IdleMinerUIManager> screen = IdleMinerUIManager::Instance;
    if (!effect || !screen) {
        return;
    }
    effect->GetTransform().SetParent(&screen->GetTransform(), engine::Keep::LocalPlacement);
    effect->AddComponent<SetWorldPositionForUI>()->SetWorldPosition(worldPosition);
    const Handle<engine::Canvas> screenCanvas = engine::Canvas::Of(screen->GetSceneObject());
    const Handle<engine::Canvas> effectCanvas = effect->GetComponent<engine::Canvas>();
    if (screenCanvas && effectCanvas) {
        // One above the root canvas rather than the nearest one: with the root at 10 the effect
        // gets 11.
        effectCanvas->SortingOrder = screenCanvas->RootCanvas().SortingOrder + 1;
    }
}

}

// --- Placing --------------------------------------------------------------------------------------------------------

void IdleMinerRewardDrop::Initialize(Handle<IdleMinerArena> arena) {
    // The arena is used unchecked a few lines down, so it must not be null.
    Arena = arena;
    Reward = SerializedReward;
    // A template drop already stands where it belongs, so the cell is worked out from its
    // position. The other overload goes the opposite way and derives the position from the cell.
    CellPosition = Arena->WorldToCell(GetTransform().Position());
    // Clearing the id and the flag lets the same drop be initialized again without keeping state
    // from its previous use.
    RewardId.clear();
    IsCollected = false;
}

void IdleMinerRewardDrop::Initialize(Vector2Int cell, Ref<IReward> reward, Handle<IdleMinerArena> arena,
                                     std::string rewardId) {
    CellPosition = cell;
    Reward = std::move(reward);
    Arena = arena;
    RewardId = std::move(rewardId);
    IsCollected = false;
    GetTransform().SetPosition(Arena->CellToWorld(cell));
}

bool IdleMinerRewardDrop::IsAccessible() const {
    // A drop that has no arena yet counts as out of reach.
    return Arena && Arena->IsDropAccessible(CellPosition);
}

// --- Collecting -----------------------------------------------------------------------------------------------------

void IdleMinerRewardDrop::Collect() {
    if (IsCollected) {
        return;
    }
    // Set before anything is granted. The drop stays in the scene while it shrinks, and a second
    // tap in that time must not grant the reward again.
    IsCollected = true;
    const Ref<ReceivedRewards> received = New<ReceivedRewards>();
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (Reward && profile && IsRewardValid(Reward)) {
        try {
            // The inner call runs first: it changes the profile and returns the follow-ups, which
            // are then recorded together with the reward. If it throws, nothing is recorded, so
            // the list stays empty and the sequence below shows no reward.
            received->Add(Reward, Reward->Add(*profile, Source));
        } catch (const std::exception& error) {
            Log::Error("[IdleMinerRewardDrop] Granting the reward failed: " + std::string(error.what()));
        }
    }
    if (CollectSound) {
        Sounds::Play(CollectSound);
    }
    if (Arena) {
        // The arena is told while the drop still exists; the object is destroyed only at the end
        // of CollectSequence.
        Arena->OnRewardDropCollected(this);
    }
    // The profile has been dealt with by now, so the routine needs only the list of what was
    // received.
    StartRoutine(CollectSequence(this, received->GetList()));
}

// Rejects chest, resource and random rewards whose config reference is missing, before Collect
// asks them to grant anything. Each test applies to its own kind; a reward of another kind passes.
bool IdleMinerRewardDrop::IsRewardValid(const Ref<IReward>& reward) const {
    if (const auto* chest = Cast<ChestReward>(reward.Get()); chest && !chest->Chest()) {
        Log::Warning("[IdleMinerRewardDrop] Invalid ChestReward at " + CellText(CellPosition) +
                     " - Chest reference is null");
        return false;
    }
    if (const auto* resource = Cast<ResourceReward>(reward.Get()); resource && !resource->Config()) {
        Log::Warning("[IdleMinerRewardDrop] Invalid ResourceReward at " + CellText(CellPosition) +
                     " - Config reference is null");
        return false;
    }
    if (const auto* random = Cast<RandomRewardBase>(reward.Get()); random && !random->Random) {
        Log::Warning("[IdleMinerRewardDrop] Invalid RandomReward at " + CellText(CellPosition) +
                     " - Random config reference is null");
        return false;
    }
    return true;
}

// Returns a list of the same length and order. Rewards that bring their own fly effect, and null
// entries, go through unchanged; the others are wrapped, so the received objects themselves are
// not modified.
RewardList IdleMinerRewardDrop::ApplyFlyEffectOverride(const RewardList& rewards) const {
    if (!FlyEffectOverride) {
        return rewards;
    }
    RewardList result;
    result.reserve(rewards.size());
    for (const Ref<IReward>& reward : rewards) {
        if (reward && !reward->FlyConfig()) {
            result.push_back(New<RewardFlyConfigWrapper>(reward, FlyEffectOverride));
        } else {
            result.push_back(reward);
        }
    }
    return result;
}

// Static, with the drop passed by value, so the coroutine keeps its own handle across suspensions
// instead of relying on a raw this pointer.
Routine IdleMinerRewardDrop::CollectSequence(Handle<IdleMinerRewardDrop> drop, RewardList received) {
    const Vector3 flyOrigin = drop->AnimatorView ? drop->AnimatorView->Position() : drop->GetTransform().Position();
    co_yield ShrinkAnimation(drop);
    // One received reward flies to its counter, unless the drop held a chest, which gets the
    // popup. Two or more share one popup, and an empty list shows nothing.
    if (received.size() == 1) {
        // The test looks at the drop's own reward, not at the entry in the received list.
        if (Cast<ChestReward>(drop->Reward.Get())) {
            UI::ShowRewards(received);
        } else {
            const Handle<SceneObject> effect =
                UI::ShowSimpleFlyEffects(drop->ApplyFlyEffectOverride(received), flyOrigin, false, true, false);
            PlaceOverTheMine(effect, flyOrigin);
        }
    } else if (received.size() > 1) {
        UI::ShowRewards(received);
    }
    // Has to stay last: the lines above still read the drop's reward and fly effect override.
    Destroy(&drop->GetSceneObject());
}

Routine IdleMinerRewardDrop::ShrinkAnimation(Handle<IdleMinerRewardDrop> drop) {
    const IdleMinerConfig* config = IdleMiner::Config();
    const float duration = config ? config->CollectionAnimationDuration : DefaultCollectionDuration;
    // A configured duration of zero or less means no animation: the drop is hidden at once, and
    // the division by duration below is never reached. The default duration is positive, so this
    // concerns configured values only.
    if (config && duration <= 0.0f) {
        // The sprite renderer is preferred; the animator view's whole object is switched off only
        // when there is no renderer.
        if (drop->DropSpriteRenderer) {
            drop->DropSpriteRenderer->SetEnabled(false);
        } else if (drop->AnimatorView) {
            drop->AnimatorView->GetSceneObject().SetActive(false);
        }
        co_return;
    }
    engine::Transform& target = drop->AnimatorView ? *drop->AnimatorView : drop->GetTransform();
    const Vector3 startScale = target.LocalScale();
    // The end scale is relative to the current one. With the defaults, a drop at scale 1 ends at
    // 0.5 and passes 0.75 after 0.1 of its 0.2 seconds.
    const Vector3 endScale = startScale * (config ? config->CollectionAnimationMinScale : DefaultCollectionMinScale);
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += Time::Delta();
        // Time is added before the scale is set, so the first frame already shrinks. The clamp
        // catches the last frame's overshoot: 0.25 / 0.2 gives 1.25, which counts as 1.
        target.SetLocalScale(Vector3::Lerp(startScale, endScale, std::clamp(elapsed / duration, 0.0f, 1.0f)));
        co_yield NextFrame;
    }
}

// --- The wrapper ----------------------------------------------------------------------------------------------------

IdleMinerRewardDrop::RewardFlyConfigWrapper::RewardFlyConfigWrapper(Ref<IReward> inner,
                                                                    Ref<ResourceFlyEffectConfig> overrideConfig)
    : Inner(std::move(inner)), OverrideConfig(std::move(overrideConfig)) {}

Ref<IReward> IdleMinerRewardDrop::RewardFlyConfigWrapper::WithAmount(int amount) const {
    // Wrapped again, since the inner reward's result alone would lose the override. Inner must not
    // be null here; ApplyFlyEffectOverride wraps only rewards that exist.
    return New<RewardFlyConfigWrapper>(Inner->WithAmount(amount), OverrideConfig);
}

FollowUpRewards IdleMinerRewardDrop::RewardFlyConfigWrapper::Add(PlayerProfile& profile, const std::string& source) {
    return Inner->Add(profile, source);
}

void IdleMinerRewardDrop::RewardFlyConfigWrapper::Validate(PlayerProfile& profile, const std::string& source) {
    Inner->Validate(profile, source);
}

Ref<IReward> IdleMinerRewardDrop::RewardFlyConfigWrapper::Copy() const {
    // The inner reward is copied, while both wrappers refer to the same fly effect config.
    return New<RewardFlyConfigWrapper>(Inner->Copy(), OverrideConfig);
}

}
