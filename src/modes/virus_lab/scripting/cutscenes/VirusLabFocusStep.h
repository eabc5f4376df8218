#pragma once

#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/scripting/cutscenes/IVirusLabCutsceneStep.h"

namespace engine {
class SceneObject;
}

namespace game {

class IVirusLabAction;
class VirusLabCutscene;

/// The camera pans to a target and holds there, following it, with an arrow over it; for a hold time or until a tap.
/// Its finishing action is applied in the cutscene that made it.
class VirusLabFocusStep final : public IVirusLabCutsceneStep {
public:
    enum class Phase { PanToTarget = 0, Hold = 1 };

    static constexpr float HoldFollowSpeed = 5.0f;

    VirusLabFocusStep(Handle<VirusLabCutscene> context, VirusLabFocusTarget target, bool showArrow, bool waitInput,
                      float holdTime, Ref<IVirusLabAction> onFinished);

    Phase CurrentPhase = Phase::PanToTarget;
    Handle<engine::SceneObject> Arrow;
    float HoldTimeLeft = 0.0f;

    void Start() override;
    bool Tick(float deltaTime) override;

private:
    /// True when the hold ends at once.
    bool StartHold();
    void TickHold(float deltaTime);
    bool Finish();

    Handle<VirusLabCutscene> _context;
    VirusLabFocusTarget _target;
    bool _showArrow;
    bool _waitInput;
    float _holdTime;
    Ref<IVirusLabAction> _onFinished;
};

}
