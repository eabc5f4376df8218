#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace game::GeomUtil {

/// Moves the transform along a cubic curve from where it stands now, leaving along outGradient and arriving along
/// inGradient. The transform is the tween's target.
Ref<Tween> DOBezierSegment(Handle<Transform> transform, Vector3 to, float duration, Vector3 outGradient,
                           Vector3 inGradient);
/// The same in its parent's space.
Ref<Tween> DOLocalBezierSegment(Handle<Transform> transform, Vector3 to, float duration, Vector3 outGradient,
                                Vector3 inGradient);

}
