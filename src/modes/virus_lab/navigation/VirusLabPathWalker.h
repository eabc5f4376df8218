#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Collider;
}

namespace game {

class IVirusLabAction;
class IVirusLabCondition;
class OnTriggerEnterExit2DDelegate;
class VirusLabQuestValidation;
class VirusLabWalker;

/// Leads a character along a route of placed points while the hero stays near it: the character walks only while the
/// hero is inside its trigger, its condition holds and it is not paused. Route legs are straight lines. The route
/// starts over from its first point whenever the scene is built.
class VirusLabPathWalker final : public Component {
public:
    static constexpr float ArriveDistance = 0.2f;  ///< A route point counts as reached this close.

    Handle<VirusLabWalker> Walker;
    Handle<SceneObject> TriggerHolder;  ///< Switched on only while there is a route to lead.
    Handle<OnTriggerEnterExit2DDelegate> Trigger;
    std::vector<Handle<Transform>> Points;
    Ref<IVirusLabCondition> ActivateCondition;  ///< Optional: none always holds.
    Ref<IVirusLabCondition> PauseCondition;     ///< Optional.
    float MinPauseTime = 2.0f;                  ///< Seconds a pause lasts after its condition stops holding.
    Ref<IVirusLabAction> OnFinished;            ///< Optional.

    std::vector<Vector2> Path;  ///< The one-point path handed to the walker.
    int Index = 0;
    bool HeroInZone = false;
    bool Paused = false;  ///< Read as IsPaused.
    float PauseTimeLeft = 0.0f;
    Event<> OnPausedChanged;

    bool IsPaused() const { return Paused; }
    void SetPaused(bool value);
    void StopPause();
    void CollectActions(std::vector<Ref<IVirusLabAction>>& actions) const;
    /// The content check: logs one error for each fault of the route.
    void Validate(VirusLabQuestValidation& validation) const;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFixedStep() override;

private:
    bool IsActive() const;
    void RefreshTrigger();
    void RefreshPause();
    void StopWalker();
    void WalkRoute();
    void Finish();
    void OnHeroEnter();
    void OnHeroExit();
};

}
