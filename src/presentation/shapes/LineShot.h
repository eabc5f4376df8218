#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace game {

/// A straight shot: a line whose head flies to the target and whose tail then catches up. It destroys its object.
class LineShot final : public Component {
public:
    float shotLength = 5.0f;  ///< The longest that the line gets.
    float shotSpeed = 10.0f;  ///< Units a second.
    float shrinkTime = 1.0f;
    Ease extendEase = Ease::Linear;
    Ease shrinkEase = Ease::InOutQuad;
    Handle<LineRenderer> lineRenderer;
    bool enableDebugLogs = false;  ///< Not read.

    void Initialize(Vector3 startPosition, Vector3 targetPosition);
    /// Plays the shot from its beginning, in place of one that is running.
    void ExecuteLineShot();
    /// Gives the line two points in the world, and hides it.
    void SetupLineRenderer();
    bool ValidateLineRenderer();
    void UpdateExtendingLine(float distance, Vector3 direction);
    void UpdateShrinkingLine(Vector3 nearEnd);
    void DestroyShot();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    DESCRIBED;

    /// What goes wrong is logged after the failure text.
    void PlaceLine(Vector3 tail, Vector3 head, const char* failure);
    void KillSequence();

    Vector3 _startPoint;
    Vector3 _endPoint;
    Ref<Sequence> _currentSequence;
    bool _isInitialized = false;
};

}
