/*
 * Declares a component that joins a button to the popup it opens, both assigned from outside.
 */
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;

/// Opens the idle miner's rules.
class IdleMinerInfoButton final : public Component {
public:
    Handle<game::Button> Button;
    Handle<SceneObject> TutorialPopup;

    void OpenInfo();

private:
    void WhenCreated() override;
};

}
