#pragma once

#include "core/components/CatmullRomSpline.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace engine {

class Image;
class Label;

}

namespace game {

class IMainScreenResourceReceiver;

/// An icon with a plus and the amount that waits at the start of its receiver's path, then glides along it to the
/// button; arriving, or going early, it completes its receiver.
class MainScreenResourceFx final : public Component {
public:
    Handle<Image> Icon;
    Handle<Label> AddAmount;
    float IdleTime = 0.4f;  ///< Seconds at the start.
    float MoveTime = 0.8f;  ///< Seconds along the path.
    /// From the share of the time to the share of the path.
    Curve PositionCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Handle<IMainScreenResourceReceiver> Receiver;
    float ElapsedTime = 0.0f;
    CatmullRomSpline2D Spline;

    void Init(Handle<IMainScreenResourceReceiver> receiver);

private:
    void PlaceAt(float share);

    void EachFrame() override;
    void WhenDestroyed() override;
};

}
