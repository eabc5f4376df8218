#pragma once

#include "meta/profile/IGetCurrentPlayer.h"

namespace game {

class AccessibilityQuery;
class ArenaDepthProgression;
class ArenaInitializer;
class IdleMinerArena;
class IdleMinerCamera;
class IdleMinerComponent;
class IdleMinerConfig;
class IdleMinerGame;
class IdleMinerLauncher;
class MiningController;
class OfflineProcessor;
class WorkerMover;
class WorkerPlacement;
class WorkerUpgrader;

/// The running mine of the idle-miner scene, one at a time: it wires the arena, the driver, the mining controller,
/// reachability, placement, upgrades, the camera, depth and the restoring of state. Every part works on the saved
/// model of IdleMinerComponent directly. Views and the event component reach it through Active and do nothing
/// without it.
class IdleMiner final : public Object, public IGetCurrentPlayer {
public:
    static constexpr int MaxWorkers = 2;

    /// Set at the end of a successful start; empty otherwise.
    static Ref<IdleMiner> Active;
    /// The idle miner of the current profile; none without a profile.
    static IdleMinerComponent* Component();
    /// None without a component or configuration.
    static IdleMinerConfig* Config();

    Handle<IdleMinerArena> Arena;
    Handle<IdleMinerGame> Game;
    Handle<IdleMinerCamera> Camera;
    Ref<ArenaDepthProgression> DepthProgression;
    Ref<WorkerMover> Mover;
    Ref<WorkerPlacement> Placement;
    Ref<MiningController> Mining;
    Ref<OfflineProcessor> Offline;
    Ref<AccessibilityQuery> Accessibility;
    Ref<WorkerUpgrader> Upgrader;
    Ref<ArenaInitializer> Initializer;

    /// Builds and starts a mine; on success the arena tells its views once which ores can be mined.
    static void Create(Handle<IdleMinerArena> arena, Handle<IdleMinerLauncher> launcher);
    /// Tears the running mine down; the saved model stays as it is.
    static void Dispose();

    /// False, with an error logged, when the configuration or the saved arena does not fit.
    bool Initialize(Handle<IdleMinerArena> arena, Handle<IdleMinerLauncher> launcher);

private:
    bool CheckSetup(const IdleMinerComponent& component, const IdleMinerConfig& config) const;
};

}
