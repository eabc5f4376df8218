#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "modes/virus_lab/quests/focus/IVirusLabTaggedFocusSource.h"
#include "modes/virus_lab/scripting/characters/IVirusLabInteractionZone.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {
class Image;
class SceneObject;
class Transform;
}

namespace game {

class Button;
class IReward;
class IVirusLabAction;
class IVirusLabCondition;
class ItemIconUI;
class OnTriggerEnterExit2DDelegate;
class VirusLabQuestItemConfig;
class VirusLabSpawnPoint;

/// A chest of the lab: placed in the map and remembered by its id once opened, or left by a cleared enemy group. It
/// may need a key (a quest item) and a condition; the hero opens it from its zone and takes the rewards at once.
class VirusLabChest final : public BehaviourWithPlayerProfile,
                            public IVirusLabTaggedFocusSource,
                            public IVirusLabInteractionZone {
public:
    std::int32_t ChestId = 0;  ///< Unique on its map; placed chests only.
    std::vector<Ref<VirusLabTagConfig>> Tags;
    std::vector<Ref<IReward>> Rewards;
    Ref<IVirusLabAction> OnOpened;
    Ref<VirusLabQuestItemConfig> Key;  ///< Optional: none needs no key.
    Ref<IVirusLabCondition> OpenCondition;
    Handle<engine::SceneObject> Zone;
    Handle<OnTriggerEnterExit2DDelegate> Trigger;
    Handle<engine::SceneObject> ClosedView;
    Handle<engine::SceneObject> LockedView;  ///< Optional.
    Handle<engine::SceneObject> ButtonHolder;
    Handle<Button> Button;
    Handle<engine::Image> ButtonIcon;  ///< Optional.
    Handle<engine::SceneObject> RequirementHolder;
    Handle<engine::Image> RequirementIcon;  ///< Optional.
    Handle<engine::SceneObject> BubbleHolder;
    Handle<ItemIconUI> BubbleIcon;
    float BubbleRotationSeconds = 3.0f;
    Handle<engine::Transform> FocusTarget;  ///< Optional.
    Handle<engine::Transform> ArrowTarget;  ///< Optional.

    Handle<VirusLabSpawnPoint> Point;  ///< The group that left it; none for a placed chest.
    bool Selected = false;
    std::int32_t BubbleRewardIndex = -1;
    float BubbleTimeLeft = 0.0f;

    VirusLabChest();

    bool IsOpened() const;
    bool CanOpen() const;
    bool IsLocked() const;
    std::span<const Ref<VirusLabTagConfig>> FocusTags() const override { return Tags; }
    VirusLabFocusTarget GetFocusTarget() const override;
    Vector2 InteractionPosition() const override;
    bool HasInteraction() const override { return CanOpen(); }
    void SetSelected(bool selected) override;

    void Refresh();
    /// A placed chest: an opened one goes away, a closed one waits.
    void Init();
    void InitSpawned(Handle<VirusLabSpawnPoint> point, std::vector<Ref<IReward>> rewards);
    /// The open button: pays the key, runs OnOpened, grants the rewards and goes away.
    void Open();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    void SetClosed();
    void SpendKey();
    void GrantRewards();
    void UpdateBubble(float deltaTime);
    void HandleEntered();
    void HandleExited();
};

}
