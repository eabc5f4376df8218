#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class IdleMinerCamera;

/// The idle-miner scene's start: instantiates the arena template and builds the running mine on it, and tears the mine
/// down when the scene goes. A scene opened before the game booted restarts the loading.
class IdleMinerLauncher final : public BehaviourWithPlayerProfile {
public:
    static constexpr const char* ArenaTemplatePath = "IdleMiner/Arenas/IdleMinerArena_default";

    Handle<IdleMinerCamera> Camera;

    Handle<IdleMinerCamera> GetCamera() const { return Camera; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

}
