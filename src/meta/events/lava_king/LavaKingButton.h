#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {
class Image;
}

namespace game {

class LavaKingStartUI;
class Text;

/// The lava king's button in the main menu: the stage's icon over the time left of the day (or of the continue
/// offer), a badge while a run waits to start or a continue is on offer. It goes away once the day's run is over.
class LavaKingButton final : public BehaviourWithPlayerProfile {
public:
    Handle<game::LavaKingStartUI> LavaKingStartUI;  ///< The start screen's template.
    Handle<SceneObject> Budge;
    Handle<Text> TimerText;
    Handle<engine::Image> Icon;

    void UpdateTimer();
    void ShowUI();

private:
    void WhenCreated() override;
};

}
