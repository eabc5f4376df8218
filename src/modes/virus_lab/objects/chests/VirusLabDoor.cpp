/*
 * Runs a door that blocks navigation while closed and shows what it still needs. Trigger events
 * enter the door into the battle's Interactions and take it out again, while SetSelected decides
 * whether the requirement text may show. SetOpened changes only the state and the looks; Open and
 * OpenInstantly also go through NotifyOpened, which updates navigation, tells the battle and
 * applies OnOpened. None of the three asks CanOpen, so that decision is the caller's. The opened
 * flag is written first in each, because RefreshZone reads it.
 */
#include "modes/virus_lab/objects/chests/VirusLabDoor.h"

#include "core/components/physics/Trigger2DDelegates.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "modes/virus_lab/navigation/VirusLabNavMap.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabAllAction.h"
#include "modes/virus_lab/scripting/characters/VirusLabInteractions.h"
#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAllCondition.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabDoor::Leaf) {
    FIELD(ClosedStatic).Optional();
    FIELD(OpenedStatic).Optional();
    FIELD(OpenAnimation).Optional();
}

DESCRIBE(VirusLabDoor, Component) {
    FIELD(Condition).Optional();
    FIELD(OnOpened).Optional();
    FIELD(Tags).Optional();
    FIELD(NavColliders).Optional();
    // This field and the others not marked optional are used without a null check, so they have to
    // be assigned.
    FIELD(Zone);
    FIELD(Trigger);
    FIELD(RequirementHolder);
    FIELD(RequirementText);
    FIELD(Leaves).Optional();
    FIELD(FocusTarget).Optional();
    FIELD(ArrowTarget).Optional();
}

namespace {

void SetShown(const Handle<engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}

VirusLabDoor::VirusLabDoor() : Condition(New<VirusLabAllCondition>()), OnOpened(New<VirusLabAllAction>()) {}

void VirusLabDoor::WhenCreated() {
    Trigger->OnEnter.Add(this, &VirusLabDoor::HandleEntered);
    Trigger->OnExit.Add(this, &VirusLabDoor::HandleExited);
    if (VirusLabBattle::Active) {
        // A level change rebuilds the text, which would otherwise keep showing the requirements
        // found when the door was selected.
        VirusLabBattle::Active->OnHeroLevelChanged.Add(this, &VirusLabDoor::RefreshRequirement);
    }
}

void VirusLabDoor::WhenDestroyed() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OnHeroLevelChanged.Remove(this, &VirusLabDoor::RefreshRequirement);
        // Leaves the interactions even if the hero still stands in the zone and no exit event has
        // come.
        VirusLabBattle::Active->Interactions->Exit(Handle<IVirusLabInteractionZone>(this));
    }
}

void VirusLabDoor::HandleEntered() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->Interactions->Enter(Handle<IVirusLabInteractionZone>(this));
    }
}

void VirusLabDoor::HandleExited() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->Interactions->Exit(Handle<IVirusLabInteractionZone>(this));
    }
}

bool VirusLabDoor::CanOpen() const {
    return !Condition || Condition->IsMet();
}

void VirusLabDoor::SetOpened(bool opened) {
    SetIsOpened(opened);
    for (const Leaf& leaf : Leaves) {
        SetShown(leaf.ClosedStatic, !opened);
        SetShown(leaf.OpenedStatic, opened);
        SetShown(leaf.OpenAnimation, false);
    }
    RefreshZone();
}

void VirusLabDoor::Open() {
    SetIsOpened(true);
    for (const Leaf& leaf : Leaves) {
        SetShown(leaf.ClosedStatic, false);
        // Both still looks are hidden because the animation object takes their place; OpenedStatic
        // is shown only by SetOpened.
        SetShown(leaf.OpenedStatic, false);
        SetShown(leaf.OpenAnimation, true);
    }
    RefreshZone();
    NotifyOpened();
}

void VirusLabDoor::OpenInstantly() {
    SetOpened(true);
    NotifyOpened();
}

void VirusLabDoor::NotifyOpened() {
    if (VirusLabBattle* battle = VirusLabBattle::Active.Get()) {
        // The navigation zones are invalidated before the battle and OnOpened hear of the door, so
        // that what they set off does not start from zones worked out while it was closed.
        battle->NavMap->InvalidateZones();
        battle->NotifyDoorOpened();
    }
    if (OnOpened) {
        OnOpened->Apply(VirusLabActionContext());
    }
}

void VirusLabDoor::RefreshZone() {
    Zone->SetActive(!IsOpened());
    RefreshRequirement();
}

void VirusLabDoor::SetSelected(bool selected) {
    Selected = selected;
    RefreshRequirement();
}

void VirusLabDoor::RefreshRequirement() {
    if (!Selected) {
        RequirementHolder->SetActive(false);
        return;
    }
    RequirementHolder->SetActive(!IsOpened());
    if (!IsOpened()) {
        RequirementText->SetText(GetRequirementText());
    }
}

// Goes down through nested all-conditions and appends the unmet parts in their order. With A met,
// B unmet and an inner group of C unmet and D met, it adds B and then C. The list is not cleared
// here, since the calls recurse; GetRequirementText clears it before the first one.
void VirusLabDoor::CollectUnmet(const Ref<IVirusLabCondition>& condition) {
    if (!condition || condition->IsMet()) {
        return;
    }
    if (const auto* all = dynamic_cast<const VirusLabAllCondition*>(condition.Get())) {
        for (const Ref<IVirusLabCondition>& part : all->Conditions) {
            CollectUnmet(part);
        }
        return;
    }
    UnmetConditions.push_back(condition);
}

std::string VirusLabDoor::GetRequirementText() {
    UnmetConditions.clear();
    CollectUnmet(Condition);
    std::string lines;
    for (const Ref<IVirusLabCondition>& condition : UnmetConditions) {
        const std::optional<std::string> requirement = condition->GetRequirementText();
        if (requirement && !requirement->empty()) {
            // Each line brings its own leading break, so the lines can follow the heading
            // directly. Unmet conditions without a text are left out.
            lines += "\n" + LocalizationExtensions::Localized("viruslab.door.requirement", *requirement);
        }
    }
    // Reached when nothing is unmet, or when none of the unmet conditions has a text to show.
    if (lines.empty()) {
        return LocalizationExtensions::Localized("viruslab.door.closed");
    }
    return LocalizationExtensions::Localized("viruslab.door.requirements") + lines;
}

bool VirusLabDoor::HasTag(const Ref<VirusLabTagConfig>& tag) const {
    // A null tag matches nothing, even if Tags holds an empty entry.
    return tag && std::ranges::find(Tags, tag) != Tags.end();
}

bool VirusLabDoor::IsNavOpen() const {
    // A door that is inactive or disabled does not block the grid, whatever its opened flag says.
    return !IsActiveAndEnabled() || IsOpened();
}

engine::Bounds VirusLabDoor::GetNavBounds() const {
    engine::Bounds bounds;
    bool first = true;
    for (const Handle<engine::Collider>& collider : NavColliders) {
        if (!collider) {
            continue;
        }
        if (first) {
            // The first live collider replaces the default bounds instead of growing them, as
            // their own extent would otherwise be part of the result. With no live collider the
            // default bounds are returned.
            bounds = collider->Bounds();
            first = false;
        } else {
            bounds.Encapsulate(collider->Bounds());
        }
    }
    return bounds;
}

bool VirusLabDoor::ContainsNavPoint(Vector2 point) const {
    // Tests the colliders themselves, so a point inside GetNavBounds but in a gap between two of
    // them is not in the door. With no colliders the answer is false.
    return std::ranges::any_of(NavColliders, [point](const Handle<engine::Collider>& collider) {
        return collider && collider->OverlapPoint(point);
    });
}

VirusLabFocusTarget VirusLabDoor::GetFocusTarget() const {
    return VirusLabFocusTarget::ForObject(Handle<engine::Transform>(&GetTransform()), FocusTarget, ArrowTarget);
}

Vector2 VirusLabDoor::InteractionPosition() const {
    return GetTransform().Position().XY();
}

}
