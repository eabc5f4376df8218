#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

class IVirusLabAction;
class IVirusLabCondition;
class OnTriggerEnterExit2DDelegate;
class VirusLabQuestValidation;

/// Runs an action once a visit when the hero walks in, as soon as its condition holds.
class VirusLabTriggerZone final : public Component {
public:
    Handle<OnTriggerEnterExit2DDelegate> Trigger;
    Ref<IVirusLabCondition> Condition;
    Ref<IVirusLabAction> OnEntered;

    bool HeroInside = false;
    bool Fired = false;

    VirusLabTriggerZone();

    /// Lists OnEntered all the way down, so that pending cutscenes inside it can be found again.
    void CollectActions(std::vector<Ref<IVirusLabAction>>& result) const;
    void Validate(VirusLabQuestValidation& validation) const;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void HandleEntered();
    void HandleExited();
};

}
