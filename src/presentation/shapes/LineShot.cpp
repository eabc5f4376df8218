/*
 * Animates a two-point line as a shot and destroys the scene object when it ends. Initialize
 * stores the end points and starts the shot if there is a line; WhenStarted prepares the line and
 * starts the shot if the points are known. ExecuteLineShot chains two tweens, one that sends the
 * head out and one that draws the tail in. The running sequence is kept in _currentSequence, so
 * that a restart or destruction can end it.
 */
#include "presentation/shapes/LineShot.h"

#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace game {

DESCRIBE(LineShot, Component) {
    FIELD(shotLength);
    FIELD(shotSpeed);
    FIELD(shrinkTime);
    FIELD(extendEase);
    FIELD(shrinkEase);
    FIELD(lineRenderer).Optional();
    FIELD(enableDebugLogs);
    FIELD_AS("startPoint", _startPoint);
    FIELD_AS("endPoint", _endPoint);
    FIELD_AS("isInitialized", _isInitialized);
}

void LineShot::Initialize(Vector3 startPosition, Vector3 targetPosition) {
    _startPoint = startPosition;
    _endPoint = targetPosition;
    _isInitialized = true;
    if (lineRenderer) {
        ExecuteLineShot();
    }
}

void LineShot::ExecuteLineShot() {
    if (!ValidateLineRenderer() || !_isInitialized) {
        Log::Error("[LineShot] The shot could not be started: the line or the initialisation is not ready");
        return;
    }
    lineRenderer->SetEnabled(true);
    // Two sequences would both move the line, and the first to finish would destroy the object
    // under the other.
    KillSequence();

    const Handle<LineShot> self = this;
    const Vector3 direction = (_endPoint - _startPoint).Normalized();
    const float distance = Vector3::Distance(_startPoint, _endPoint);
    const auto extend = [self, direction](float flown) { self->UpdateExtendingLine(flown, direction); };
    const auto shrink = [self, direction](float left) {
        self->UpdateShrinkingLine(self->_endPoint - direction * left);
    };
    _currentSequence = Tweens::MakeSequence();
    // A distance of 20 at a speed of 10 takes 2 seconds.
    _currentSequence->Append(Tweens::Number(0.0f, distance, distance / shotSpeed, extend)->SetEase(extendEase));
    // Starts from the length that the first phase ended with, so the tail does not jump: over a
    // distance of 3 with a shotLength of 5, the tail is still at the start and 3 units shrink
    // away, not 5.
    _currentSequence->Append(
        Tweens::Number(std::min(shotLength, distance), 0.0f, shrinkTime, shrink)->SetEase(shrinkEase));
    _currentSequence->OnComplete([self] { self->DestroyShot(); });
}

void LineShot::SetupLineRenderer() {
    if (!lineRenderer) {
        Log::Error("[LineShot] The line component was not found; check the structure of the template");
        return;
    }
    lineRenderer->Positions.resize(2);
    lineRenderer->UseWorldSpace = true;
    lineRenderer->SetEnabled(false);
    PlaceLine(GetTransform().Position(), GetTransform().Position(), "[LineShot] Setting up the line failed: ");
}

bool LineShot::ValidateLineRenderer() {
    if (!lineRenderer) {
        SetupLineRenderer();
        return static_cast<bool>(lineRenderer);
    }
    // PlaceLine writes positions 0 and 1, so both have to exist before each placing.
    lineRenderer->Positions.resize(2);
    return true;
}

void LineShot::UpdateExtendingLine(float distance, Vector3 direction) {
    if (ValidateLineRenderer()) {
        // The tail waits at the start until the head has flown shotLength. With 5, a head at 3 has
        // its tail at 0, and a head at 12 has it at 7.
        const Vector3 tail = _startPoint + direction * (distance - std::min(shotLength, distance));
        PlaceLine(tail, _startPoint + direction * distance, "[LineShot] Ошибка UpdateExtendingLine: ");
    }
}

void LineShot::UpdateShrinkingLine(Vector3 nearEnd) {
    if (ValidateLineRenderer()) {
        PlaceLine(nearEnd, _endPoint, "[LineShot] Ошибка UpdateShrinkingLine: ");
    }
}

void LineShot::DestroyShot() {
    KillSequence();
    Destroy(GetSceneObject());
}

void LineShot::WhenStarted() {
    SetupLineRenderer();
    // The setup has just hidden the line and moved it to the object, so a shot that Initialize
    // already began is played again from its beginning.
    if (_isInitialized) {
        ExecuteLineShot();
    }
}

void LineShot::WhenDestroyed() {
    // The tween callbacks call into this component, so they must not run on after it.
    KillSequence();
}

void LineShot::PlaceLine(Vector3 tail, Vector3 head, const char* failure) {
    try {
        lineRenderer->SetPosition(0, tail);
        lineRenderer->SetPosition(1, head);
    } catch (const std::exception& exception) {
        Log::Error(failure + std::string(exception.what()));
    }
}

void LineShot::KillSequence() {
    if (_currentSequence) {
        _currentSequence->Kill();
        // With the reference dropped a second call does nothing, as when WhenDestroyed follows
        // DestroyShot.
        _currentSequence = nullptr;
    }
}

}
