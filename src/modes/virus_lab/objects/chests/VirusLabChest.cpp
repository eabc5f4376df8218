/*
 * Runs a chest from its closed state to its opening. Init or InitSpawned closes it and subscribes
 * it to quest item changes, the trigger reports the hero to the battle's interactions, and
 * SetSelected with Refresh shows either the open button or the missing key. Open records the
 * opening, spends the key, runs the actions, pays the rewards and destroys the object. A bubble
 * cycles through the reward icons while the chest is not selected.
 */
#include "modes/virus_lab/objects/chests/VirusLabChest.h"

#include "core/components/physics/Trigger2DDelegates.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabAllAction.h"
#include "modes/virus_lab/scripting/characters/VirusLabInteractions.h"
#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAllCondition.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneCamera.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/ui/screens/VirusLabPauseWhileOpen.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(VirusLabChest, Component) {
    FIELD(ChestId);
    FIELD(Tags).Optional();
    FIELD(Rewards).Optional();
    FIELD(OnOpened).Optional();
    FIELD(Key).Optional();
    FIELD(OpenCondition).Optional();
    FIELD(Zone);
    FIELD(Trigger);
    FIELD(ClosedView);
    FIELD(LockedView).Optional();
    FIELD(ButtonHolder);
    FIELD(Button);
    FIELD(ButtonIcon).Optional();
    FIELD(RequirementHolder);
    FIELD(RequirementIcon).Optional();
    FIELD(BubbleHolder);
    FIELD(BubbleIcon);
    FIELD(BubbleRotationSeconds);
    FIELD(FocusTarget).Optional();
    FIELD(ArrowTarget).Optional();
    METHOD(Open);
}

VirusLabChest::VirusLabChest() : OnOpened(New<VirusLabAllAction>()), OpenCondition(New<VirusLabAllCondition>()) {}

void VirusLabChest::WhenCreated() {
    Trigger->OnEnter.Add(this, &VirusLabChest::HandleEntered);
    Trigger->OnExit.Add(this, &VirusLabChest::HandleExited);
    Button->onClick().Add(this, &VirusLabChest::Open);
    if (Key) {
        if (ButtonIcon) {
            ButtonIcon->SetSprite(Key->Icon);
        }
        if (RequirementIcon) {
            RequirementIcon->SetSprite(Key->Icon);
        }
    }
    // Starts hidden; UpdateBubble shows it once its conditions hold.
    BubbleHolder->SetActive(false);
}

// The battle may already be gone when the scene is torn down, hence the test. Leaving the
// interactions here covers a chest destroyed while the hero still stands in its trigger, as
// happens after Open.
void VirusLabChest::WhenDestroyed() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OnQuestItemsChanged.Remove(this, &VirusLabChest::Refresh);
        VirusLabBattle::Active->Interactions->Exit(Handle<IVirusLabInteractionZone>(this));
    }
}

void VirusLabChest::HandleEntered() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->Interactions->Enter(Handle<IVirusLabInteractionZone>(this));
    }
}

void VirusLabChest::HandleExited() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->Interactions->Exit(Handle<IVirusLabInteractionZone>(this));
    }
}

bool VirusLabChest::IsOpened() const {
    const VirusLabComponent* lab = VirusLabComponent::Current();
    // Without a lab state the chest counts as not opened, so Init keeps it in the scene.
    return lab && lab->IsChestOpened(ChestId);
}

bool VirusLabChest::CanOpen() const {
    return !OpenCondition || OpenCondition->IsMet();
}

// One copy of the key item is enough. A chest with a key counts as locked when there is no lab
// state to count copies in; a chest without a key is not locked in any case.
bool VirusLabChest::IsLocked() const {
    const VirusLabComponent* lab = VirusLabComponent::Current();
    return Key && (!lab || lab->GetQuestItemCount(Key->ItemId) < 1);
}

Vector2 VirusLabChest::InteractionPosition() const {
    return GetTransform().Position().XY();
}

VirusLabFocusTarget VirusLabChest::GetFocusTarget() const {
    return VirusLabFocusTarget::ForObject(Handle<engine::Transform>(&GetTransform()), FocusTarget, ArrowTarget);
}

void VirusLabChest::SetSelected(bool selected) {
    Selected = selected;
    Refresh();
}

// For a chest known by its ChestId. One opened before is removed here, before it subscribes to
// anything.
void VirusLabChest::Init() {
    if (IsOpened()) {
        Destroy(Handle<engine::SceneObject>(&GetSceneObject()));
        return;
    }
    SetClosed();
}

// For a chest that comes from a spawn point. Setting Point makes Open report to that point and
// leave ChestId unrecorded; the rewards passed in replace those set on the component.
void VirusLabChest::InitSpawned(Handle<VirusLabSpawnPoint> point, std::vector<Ref<IReward>> rewards) {
    Point = point;
    Rewards = std::move(rewards);
    SetClosed();
}

void VirusLabChest::SetClosed() {
    ClosedView->SetActive(true);
    if (LockedView) {
        // Shows that the chest takes a key at all, whether or not the player holds one; Refresh
        // does not touch it.
        LockedView->SetActive(static_cast<bool>(Key));
    }
    Zone->SetActive(true);
    Refresh();
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OnQuestItemsChanged.Add(this, &VirusLabChest::Refresh);
    }
}

// At most one holder is visible: neither while unselected, the button when selected and unlocked,
// the requirement when selected and locked. Runs again when quest items change, so picking up the
// key beside the chest swaps the two.
void VirusLabChest::Refresh() {
    const bool locked = IsLocked();
    ButtonHolder->SetActive(Selected && !locked);
    RequirementHolder->SetActive(Key && Selected && locked);
}

void VirusLabChest::EachFrame() {
    UpdateBubble(engine::Time::Delta());
}

// Shows the rewards one by one, BubbleRotationSeconds each. The bubble gives way to the button or
// requirement on selection, and to a cutscene or a captured camera. The countdown stands still
// while hidden, so the bubble comes back with the same icon and its remaining time.
void VirusLabChest::UpdateBubble(float deltaTime) {
    const VirusLabBattle* battle = VirusLabBattle::Active.Get();
    const bool shown = !Selected && battle && !Rewards.empty() && !battle->Cutscenes->Current &&
                       !battle->Cutscenes->Camera->IsCaptured;
    if (BubbleHolder->IsActiveSelf() != shown) {
        BubbleHolder->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    BubbleTimeLeft -= deltaTime;
    if (BubbleTimeLeft > 0.0f) {
        return;
    }
    BubbleTimeLeft = BubbleRotationSeconds;
    // Wraps to the first reward: with three of them, index 2 is followed by 0. The division is
    // sound because an empty list already counts as not shown.
    BubbleRewardIndex = (BubbleRewardIndex + 1) % static_cast<std::int32_t>(Rewards.size());
    BubbleIcon->Init(Ref<IIconUIData>(Rewards[BubbleRewardIndex]));
}

// The opening is recorded before anything else, so the key's usefulness test, the OnOpened actions
// and the world listeners all run after it. Destruction comes last because the steps before it
// still read the key, the actions and the rewards.
void VirusLabChest::Open() {
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    VirusLabComponent* lab = VirusLabComponent::Current();
    if (!battle || !lab) {
        return;
    }
    if (Point) {
        Point->CollectChest();
    } else {
        lab->MarkChestOpened(ChestId);
    }
    SpendKey();
    if (OnOpened) {
        OnOpened->Apply(VirusLabActionContext());
    }
    battle->NotifyWorldChanged();
    GrantRewards();
    Destroy(Handle<engine::SceneObject>(&GetSceneObject()));
}

// The last chest that a key item opens takes the copies left over with it, from the bag and from the floor.
void VirusLabChest::SpendKey() {
    if (!Key) {
        return;
    }
    // Both pointers are used without a test because Open has checked them just before.
    VirusLabComponent& lab = *VirusLabComponent::Current();
    lab.SpendQuestItems(Key->ItemId, 1);
    VirusLabBattle& battle = *VirusLabBattle::Active;
    // Asked after one copy is spent. With three copies held, one goes above; if no use is left for
    // the item, the remaining two go here, along with those lying in the world.
    if (!battle.IsQuestItemUseful(Key)) {
        lab.SpendQuestItems(Key->ItemId, lab.GetQuestItemCount(Key->ItemId));
        battle.DestroyQuestItemDrops(Key);
    }
}

// The rewards are collected before the window opens, so they do not depend on it. When there is a
// window, it gets the component that ties the pause to it.
void VirusLabChest::GrantRewards() {
    const Ref<ReceivedRewards> received = Profile().Resources().CollectRewards(Rewards, "VirusLabChest", true);
    const Handle<SceneObject> window = UI::ShowRewards(received.Get());
    if (window) {
        window->AddComponent<VirusLabPauseWhileOpen>();
    }
}

}
