#pragma once

#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/scripting/actions/VirusLabSayCamera.h"
#include "modes/virus_lab/scripting/cutscenes/IVirusLabCutsceneStep.h"

#include <string>

namespace game {

class VirusLabDialogBubbleUI;

/// A spoken line: the camera frames the dialog (or the speaker), the bubble hangs over the speaker, and a tap ends it
/// once the camera is still.
class VirusLabSayStep final : public IVirusLabCutsceneStep {
public:
    VirusLabSayStep(VirusLabFocusTarget speaker, std::string text, VirusLabSayCamera camera, bool waitCamera);

    Handle<VirusLabDialogBubbleUI> Bubble;
    bool Moving = false;
    bool BubbleShown = false;

    void Start() override;
    bool Tick(float deltaTime) override;

private:
    Vector2 CameraTarget() const;
    void ShowBubble();

    mutable VirusLabFocusTarget _speaker;  ///< Reading a point refreshes its cached position.
    std::string _text;
    VirusLabSayCamera _camera;
    bool _waitCamera;
};

}
