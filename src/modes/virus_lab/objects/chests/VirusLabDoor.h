#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "modes/virus_lab/navigation/IVirusLabNavGate.h"
#include "modes/virus_lab/quests/focus/IVirusLabTaggedFocusSource.h"
#include "modes/virus_lab/scripting/characters/IVirusLabInteractionZone.h"

#include <span>
#include <string>
#include <vector>

namespace engine {
class Collider;
class Label;
class SceneObject;
class Transform;
}

namespace game {

class IVirusLabAction;
class IVirusLabCondition;
class OnTriggerEnterExit2DDelegate;

/// A door of the lab that closes a passage until its condition is met. A closed door is a gate of the navigation grid,
/// so the rooms behind it cannot be reached. It opens animated in the doors cutscene, or at once when the world is
/// built.
class VirusLabDoor final : public Component,
                           public IVirusLabNavGate,
                           public IVirusLabTaggedFocusSource,
                           public IVirusLabInteractionZone {
public:
    /// One leaf of the door: its closed and open looks and the animation between them.
    struct Leaf {
        Handle<engine::SceneObject> ClosedStatic;
        Handle<engine::SceneObject> OpenedStatic;
        Handle<engine::SceneObject> OpenAnimation;
    };

    Ref<IVirusLabCondition> Condition;
    Ref<IVirusLabAction> OnOpened;
    std::vector<Ref<VirusLabTagConfig>> Tags;
    std::vector<Handle<engine::Collider>> NavColliders;
    Handle<engine::SceneObject> Zone;
    Handle<OnTriggerEnterExit2DDelegate> Trigger;
    Handle<engine::SceneObject> RequirementHolder;
    Handle<engine::Label> RequirementText;
    std::vector<Leaf> Leaves;
    Handle<engine::Transform> FocusTarget;  ///< Optional.
    Handle<engine::Transform> ArrowTarget;  ///< Optional.

    std::vector<Ref<IVirusLabCondition>> UnmetConditions;
    bool Selected = false;

    VirusLabDoor();

    bool IsOpened() const { return _opened; }
    void SetIsOpened(bool opened) { _opened = opened; }
    bool CanOpen() const;
    /// Without animation or notice.
    void SetOpened(bool opened);
    void Open();
    void OpenInstantly();
    void RefreshRequirement();
    std::string GetRequirementText();
    bool HasTag(const Ref<VirusLabTagConfig>& tag) const;

    bool IsNavOpen() const override;
    engine::Bounds GetNavBounds() const override;
    bool ContainsNavPoint(Vector2 point) const override;
    std::span<const Ref<VirusLabTagConfig>> FocusTags() const override { return Tags; }
    VirusLabFocusTarget GetFocusTarget() const override;
    Vector2 InteractionPosition() const override;
    bool HasInteraction() const override { return !IsOpened(); }
    void SetSelected(bool selected) override;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void RefreshZone();
    void NotifyOpened();
    void CollectUnmet(const Ref<IVirusLabCondition>& condition);
    void HandleEntered();
    void HandleExited();

    bool _opened = false;
};

}
