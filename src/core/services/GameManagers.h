#pragma once

#include "core/services/TimeController.h"
#include "engine/scene/Component.h"

namespace game {

/// The scene object that lives as long as the process. It drives the clock and tells it of pause, resume and quit.
/// A second copy removes itself.
class GameManagers final : public Component {
public:
    int LongPauseSeconds = 60;  ///< From this length on, a resume is a return after a long pause.

    static Handle<GameManagers> Instance();
    static TimeController::IUpdate& TimeUpdate();

private:
    void WhenCreated() override;
    void WhenAppPaused(bool paused) override;
    void WhenAppQuits() override;

    Routine TickAtEndOfFrames();
    void RemoveDuplicate();
};

}
