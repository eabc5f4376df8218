#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Object.h"

#include <cstdint>

namespace game {

/// Drives the scene's door camera while a cutscene step needs the view: takes over from the player's view, pans with a
/// smooth step, and after the last cutscene pans back and lets go. While it is captured the hero's input and attack are
/// blocked and the hero takes no damage.
class VirusLabCutsceneCamera : public Object {
public:
    static constexpr std::int32_t CutscenePriority = 100;
    static constexpr float SettledEpsilon = 0.0001f;  ///< A squared distance.

    std::int32_t SavedPriority = 0;
    bool Returning = false;
    float PanTime = 0.0f;  ///< Seconds, of every pan until the next capture.
    float TimeLeft = 0.0f;
    Vector3 From;
    Vector3 To;
    float SavedSize = 0.0f;
    float SizeFrom = 0.0f;
    float SizeTo = 0.0f;
    Vector2 SettledPosition;
    bool IsCaptured = false;
    Vector2 DialogPosition;  ///< Written by each cutscene when it starts.
    bool IsSettled = false;

    void Capture(float panTime);
    void StartPan(Vector2 target);
    /// Moves the end of the current pan without restarting it.
    void SetPanTarget(Vector2 target);
    /// 0 or less means the size from before the capture.
    void SetSize(float size);
    /// True once the pan has ended.
    bool UpdatePan(float deltaTime);
    bool IsSettledAt(Vector2 point) const;
    void MarkSettled(Vector2 point);
    Vector3 ToPosition(Vector2 point) const;
    /// The return to the player's view, while captured.
    void Tick(float deltaTime);
    Vector2 ReturnPosition() const;
    void Release();

    Vector3 Position() const;
    void SetPosition(Vector3 position);

private:
    Vector3 PlayerViewPosition() const;
    float Size() const;
    void SetCameraSize(float size);
};

}
