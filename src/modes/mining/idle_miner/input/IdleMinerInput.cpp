/*
 * Follows one finger at a time from press to release and sorts it into a drag or a tap. A press
 * starts as a tap; once it is ScrollThreshold pixels from where it began it turns into a scroll
 * for good, and its moves go to the active camera. On release a scroll is finished on the camera,
 * while a tap that was not cancelled becomes a world point, is matched against the colliders there
 * and goes to the registered receiver.
 */
#include "modes/mining/idle_miner/input/IdleMinerInput.h"

#include "engine/input/Finger.h"
#include "engine/input/Touch.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"
#include "modes/mining/idle_miner/drops/IdleMinerRewardDrop.h"
#include "modes/mining/idle_miner/input/IIdleMinerInputReceiver.h"
#include "modes/mining/idle_miner/input/IdleMinerCamera.h"

#include <vector>

namespace game {

DESCRIBE(IdleMinerInput, Component) {
    FIELD(ScrollThreshold);
}

namespace {

constexpr std::size_t OverlapBufferSize = 16;

}

// The engine's touches are always on and count the mouse as a finger, so enabling only subscribes.
void IdleMinerInput::WhenEnabled() {
    engine::Touch::OnFingerDown().Add(this, &IdleMinerInput::OnFingerDown);
    engine::Touch::OnFingerMove().Add(this, &IdleMinerInput::OnFingerMove);
    engine::Touch::OnFingerUp().Add(this, &IdleMinerInput::OnFingerUp);
}

void IdleMinerInput::WhenDisabled() {
    engine::Touch::OnFingerDown().Remove(this, &IdleMinerInput::OnFingerDown);
    engine::Touch::OnFingerMove().Remove(this, &IdleMinerInput::OnFingerMove);
    engine::Touch::OnFingerUp().Remove(this, &IdleMinerInput::OnFingerUp);
    // The release of a finger still down will not be heard once unsubscribed. Were it kept,
    // OnFingerDown would turn away new fingers after the next enabling.
    _currentFinger.reset();
}

bool IdleMinerInput::IsInsideScreen(Vector2 screenPosition) {
    return engine::Screen::Contains(screenPosition);
}

void IdleMinerInput::OnFingerDown(const engine::Finger& finger) {
    // Every finger that goes down comes up again, cancelled or not, so a followed finger is never stale.
    if (_currentFinger) {
        return;
    }
    // Tested at the press only, so a drag begun on the mine goes on scrolling when it passes over
    // the UI.
    if (!IsInsideScreen(finger.Position) || engine::EventSystem::IsOverUI(finger.Position)) {
        return;
    }
    _currentFinger = finger.Id;
    _startPosition = finger.Position;
    _gesture = GestureType::Tap;
}

void IdleMinerInput::OnFingerMove(const engine::Finger& finger) {
    if (!_currentFinger || *_currentFinger != finger.Id) {
        return;
    }
    const Handle<IdleMinerCamera> camera = IdleMinerCamera::Active;
    if (_gesture == GestureType::Tap) {
        // Straight distance from the press, not the path travelled: with a threshold of 10, an
        // offset of (6, 7) is about 9.2 and stays a tap, while (6, 8) is exactly 10 and scrolls.
        if ((finger.Position - _startPosition).Magnitude() < ScrollThreshold) {
            return;
        }
        _gesture = GestureType::Scroll;
        // The camera gets the press point first and then this same move below, so the distance
        // that crossed the threshold reaches it too.
        if (camera) {
            camera->PrepareForScrolling(_startPosition);
        }
    }
    if (camera) {
        camera->ProcessScrolling(finger.Position);
    }
}

void IdleMinerInput::OnFingerUp(const engine::Finger& finger) {
    if (!_currentFinger || *_currentFinger != finger.Id) {
        return;
    }
    // Only the finger is cleared; CurrentGesture keeps its last value until the next press.
    _currentFinger.reset();
    if (_gesture == GestureType::Scroll) {
        if (const Handle<IdleMinerCamera> camera = IdleMinerCamera::Active) {
            camera->OnFinishScrolling();
        }
        return;
    }
    if (!finger.Cancelled) {
        ProcessTap(finger.Position);
    }
}

void IdleMinerInput::ProcessTap(Vector2 screenPosition) {
    const Handle<IdleMinerCamera> camera = IdleMinerCamera::Active;
    if (!camera) {
        return;
    }
    const Vector3 world = camera->ScreenToWorldPoint(screenPosition);
    std::vector<Handle<engine::Collider>> hits;
    hits.reserve(OverlapBufferSize);
    const engine::QueryFilter filter(engine::LayerMask::Of({"Default", "Drop"}), true);
    engine::Physics::OverlapPoint(world.XY(), filter, hits);
    // The reserve sets capacity, not a limit, so the cap is applied here: of 20 hits the first 16
    // are looked at.
    if (hits.size() > OverlapBufferSize) {
        hits.resize(OverlapBufferSize);
    }
    Handle<IdleMinerRewardDrop> drop;
    Handle<IdleMinerObject> object;
    for (const Handle<engine::Collider>& hit : hits) {
        if (!hit) {
            continue;
        }
        // A collider may sit on a child, hence the search through parents. The first drop and the
        // first object found are kept, and a drop wins even when its hit comes later.
        if (!drop) {
            drop = hit->GetSceneObject().GetComponentInParent<IdleMinerRewardDrop>();
        }
        if (!object) {
            object = hit->GetSceneObject().GetComponentInParent<IdleMinerObject>();
        }
    }
    const Handle<IIdleMinerInputReceiver> receiver = IdleMinerInputReceiver::Active;
    if (!receiver) {
        return;
    }
    if (drop) {
        receiver->OnRewardDropClicked(drop);
        return;
    }
    if (object) {
        receiver->OnObjectClicked(object);
    }
}

}
