// What scenarios read of the cascade event.

#include "engine/script/ScriptCommands.h"
#include "meta/events/cascade/CascadeComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

namespace {

CascadeComponent& CurrentCascade() {
    CascadeComponent* event = CascadeComponent::Current();
    if (!event) {
        throw std::runtime_error("There is no player yet");
    }
    return *event;
}

}

/// The cascade stages passed in the running launch.
SCRIPT_VALUE("cascade-stage") {
    return CurrentCascade().ActiveStage();
}

/// The cascade score inside the current stage.
SCRIPT_VALUE("cascade-score") {
    return CurrentCascade().Score();
}

/// The cascade stages whose free reward was taken.
SCRIPT_VALUE("cascade-collected-free") {
    const CascadeComponent& event = CurrentCascade();
    int collected = 0;
    for (int index = 0; index < event.StageCount(); ++index) {
        collected += event.IsStageCollected(index, false) ? 1 : 0;
    }
    return collected;
}

/// Whether the cascade's paid track is open.
SCRIPT_VALUE("cascade-purchased") {
    return CurrentCascade().Purchased();
}

}
