/*
 * Drives the real camera from the virtual ones. In each frame the first camera in drawing order
 * that has an active brain advances the virtual cameras, switches if another one has become the
 * highest, and writes the blended shot to its transform and lens. _shown keeps that shot without
 * the shake offset, so that an interrupted blend can start from it.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

/// There is one set of virtual cameras, and so one brain at work.
void AdvanceFirstBrain() {
    for (size_t index = 0; index < Camera::All().size(); ++index) {
        const Handle<CameraBrain> brain = Camera::All()[index]->GetComponent<CameraBrain>();
        if (brain && brain->IsActiveAndEnabled()) {
            Guard([&] { brain->Advance(brain->IgnoreTimeScale ? Time::UnscaledDelta() : Time::Delta()); });
            return;
        }
    }
}

}

FRAME_SYSTEM(Layout, -100, AdvanceFirstBrain);

DESCRIBE(CameraBrain, Component) {
    FIELD(BlendTime);
    FIELD(IgnoreTimeScale);
}

bool CameraBrain::IsBlending() const {
    return _progress < 1.0f;
}

void CameraBrain::Advance(float deltaTime) {
    Camera& camera = *GetComponent<Camera>();
    const CameraShot real{.Orthographic = camera.Orthographic, .Aspect = camera.Aspect()};
    for (const Handle<VirtualCamera>& virtualCamera : VirtualCamera::All()) {
        virtualCamera->Advance(real, deltaTime);
    }
    if (const Handle<VirtualCamera> highest = VirtualCamera::Highest(); !(highest == _active)) {
        SwitchTo(highest);
    }
    if (!_active) {
        // Without a virtual camera the real one stays as it is.
        return;
    }
    // A switch in this frame has just set the progress to 0, so the blend takes its first step at
    // once: with a BlendTime of 1 and a frame of 0.25 seconds it shows a quarter of the progress.
    _progress = BlendTime > 0.0f ? std::min(_progress + deltaTime / BlendTime, 1.0f) : 1.0f;
    _shown = Blended();
    GetTransform().SetPosition(_shown.Position + _shown.Rotation * Offset);
    GetTransform().SetRotation(_shown.Rotation);
    camera.Orthographic = _shown.Orthographic;
    camera.OrthographicSize = _shown.OrthographicSize;
    camera.FieldOfView = _shown.FieldOfView;
}

CameraShot CameraBrain::Blended() const {
    if (!IsBlending()) {
        return _active->Shot();
    }
    // A live outgoing camera keeps moving during the blend. If it is empty or gone, the shot
    // frozen at the switch takes its place.
    const CameraShot& from = _outgoing ? _outgoing->Shot() : _from;
    return CameraShot::Lerp(from, _active->Shot(), Math::SmoothStep(0.0f, 1.0f, _progress));
}

// The first camera is cut to. A blend that is interrupted goes on from what is on the screen.
void CameraBrain::SwitchTo(Handle<VirtualCamera> next) {
    // Asks for the identity rather than a live object, so that leaving a destroyed camera still
    // eases instead of cutting.
    const bool showedAny = _active.Identity() != ObjectId{};
    // IsBlending reads _progress, so this must come before the progress is reset below.
    _outgoing = IsBlending() ? nullptr : _active;
    _from = _shown;
    _active = next;
    _progress = showedAny && next ? 0.0f : 1.0f;
}

}
