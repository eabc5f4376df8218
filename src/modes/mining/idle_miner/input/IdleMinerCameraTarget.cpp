/*
 * Moves a camera target up and down the mine and keeps its height in the arena's record.
 * Initialize places it from the saved height, else from the start point, else at Y 0.
 * UpdatePosition then brings it to the centre of the zone where objects are available, at once or
 * by easing. When the component is destroyed, its height goes back into the record for the next
 * Initialize to read.
 */
#include "modes/mining/idle_miner/input/IdleMinerCameraTarget.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "modes/mining/idle_miner/AccessibilityQuery.h"
#include "modes/mining/idle_miner/ArenaData.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerConfig.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(IdleMinerCameraTarget, Component) {
    FIELD(Arena).Optional();
    FIELD(GridCenterX);
}

namespace {

// Share of the remaining distance that is still left after each sixtieth of a second.
constexpr float FollowRate = 0.9f;
constexpr float FramesPerSecond = 60.0f;

}

void IdleMinerCameraTarget::Initialize(Handle<IdleMinerArena> arena) {
    Arena = arena;
    InitializeStartPosition();
}

void IdleMinerCameraTarget::InitializeStartPosition() {
    const Handle<engine::Transform> start = Arena ? Arena->StartPoint : nullptr;
    const IdleMinerConfig* config = IdleMiner::Config();
    if (start) {
        GridCenterX = start->Position().X;
    } else {
        // The middle of columns numbered from 0: a width of 10 gives 4.5, halfway between columns
        // 0 and 9.
        GridCenterX = (static_cast<float>(config ? config->GridWidth : 10) - 1.0f) * 0.5f;
    }
    const Ref<ArenaData> record = Arena ? Arena->ArenaData : nullptr;
    const float z = GetTransform().Position().Z;
    // CameraInitialized tells a saved height of 0 from one that was never saved. Only the height
    // is restored; X comes from the grid centre found above.
    if (record && record->CameraInitialized) {
        GetTransform().SetPosition({GridCenterX, record->CameraViewY, z});
        Log::Info(
            engine::Format("[CameraTarget] Restored saved position: ({0}, {1})", GridCenterX, record->CameraViewY));
        return;
    }
    if (start) {
        GetTransform().SetPosition({start->Position().X, start->Position().Y, z});
        Log::Info(engine::Format("[CameraTarget] Initialized from StartPoint: ({0}, {1})", start->Position().X,
                                 start->Position().Y));
    } else {
        GetTransform().SetPosition({GridCenterX, 0.0f, z});
        Log::Info("[CameraTarget] No StartPoint, initialized at Y=0");
    }
    // Reached only when no saved height was used, so the record now gets its first one.
    if (record) {
        record->CameraInitialized = true;
        record->CameraViewY = GetTransform().Position().Y;
    }
}

float IdleMinerCameraTarget::CalculateActiveZoneCenter() const {
    // The average row of the available objects: rows -3, -4 and -8 give -5. An empty list falls
    // through to the depth below, which also avoids dividing by zero.
    if (IdleMiner::Active && IdleMiner::Active->Accessibility) {
        const std::vector<Handle<IdleMinerObject>> available = IdleMiner::Active->Accessibility->GetAvailableObjects();
        if (!available.empty()) {
            float sum = 0.0f;
            for (const Handle<IdleMinerObject>& object : available) {
                sum += static_cast<float>(object->CellPosition.Y);
            }
            return sum / static_cast<float>(available.size());
        }
    }
    const Ref<ArenaData> record = Arena ? Arena->ArenaData : nullptr;
    const float depth = record ? static_cast<float>(record->CurrentDepth) : 0.0f;
    // The recorded depth takes its sign from the digging direction: a depth of 12 becomes -12 when
    // digging down and stays 12 otherwise. Without an arena or a record the result is 0.
    return Arena && Arena->Direction() == IdleMinerArenaConfig::DigDirection::Down ? -depth : depth;
}

void IdleMinerCameraTarget::UpdatePosition(bool immediate) {
    if (!Arena || !Arena->ArenaData) {
        return;
    }
    const Vector3 current = GetTransform().Position();
    const Vector3 goal{GridCenterX, CalculateActiveZoneCenter(), current.Z};
    if (immediate) {
        GetTransform().SetPosition(goal);
        return;
    }
    // Easing that does not depend on the frame rate: a frame of 1/60 second covers 0.1 of the
    // distance left, one of 1/30 covers 1 - 0.81 = 0.19. With no time elapsed the step is 0.
    const float step = std::clamp(1.0f - std::pow(FollowRate, Time::Delta() * FramesPerSecond), 0.0f, 1.0f);
    GetTransform().SetPosition(current + (goal - current) * step);
}

void IdleMinerCameraTarget::WhenDestroyed() {
    const Ref<ArenaData> record = Arena ? Arena->ArenaData : nullptr;
    if (!record) {
        return;
    }
    // The height as it is now, even if the target was still on its way to the goal.
    record->CameraViewY = GetTransform().Position().Y;
    Log::Info(engine::Format("[CameraTarget] Saved camera position on exit: Y={0}", record->CameraViewY));
}

}
