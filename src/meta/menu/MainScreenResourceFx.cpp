/*
 * Carries an icon along the path its receiver supplies. Init has to come first, for it takes the
 * picture, amount and path from the receiver, and without one the frame update does nothing. The
 * end of the path only destroys the object; the receiver is completed from the destruction hook,
 * so arrival and early removal share one route.
 */
#include "meta/menu/MainScreenResourceFx.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/menu/IMainScreenResourceReceiver.h"

#include <algorithm>

namespace game {

DESCRIBE(MainScreenResourceFx, Component) {
    FIELD(Icon);
    FIELD(AddAmount);
    FIELD(IdleTime);
    FIELD(MoveTime);
    FIELD(PositionCurve);
}

void MainScreenResourceFx::Init(Handle<IMainScreenResourceReceiver> receiver) {
    Receiver = receiver;
    Icon->SetSprite(Receiver->Icon());
    AddAmount->SetText(StringExtensions::ToCurrenyString(Receiver->AddAmount()));
    for (const Vector3& point : Receiver->GetFxPath()) {
        Spline.Knots.push_back(point.XY());
    }
    Spline.InitSegments(false);
    PlaceAt(0.0f);
}

void MainScreenResourceFx::PlaceAt(float share) {
    // Without segments there is nothing to sample, so the icon stays put while its time still runs
    // out.
    if (Spline.NumSegments == 0) {
        return;
    }
    const Vector2 position = Spline.SamplePosition(share);
    GetTransform().SetPosition({position.X, position.Y, 0.0f});
}

void MainScreenResourceFx::EachFrame() {
    if (!Receiver) {
        return;
    }
    ElapsedTime += Time::Delta();
    // Negative during the wait, which clamps to 0 and holds the icon at the start. With the
    // default times, 0.8 seconds elapsed give (0.8 - 0.4) / 0.8 = 0.5.
    const float progress = std::clamp((ElapsedTime - IdleTime) / MoveTime, 0.0f, 1.0f);
    PlaceAt(PositionCurve.Evaluate(progress));
    if (progress >= 1.0f) {
        Destroy(GetSceneObject());
    }
}

/// Going early counts the gain as seen as well.
void MainScreenResourceFx::WhenDestroyed() {
    if (Receiver) {
        Receiver->CompleteFx();
    }
}

}
