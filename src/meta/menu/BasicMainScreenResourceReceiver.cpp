/*
 * Registers itself with the main screen's resource component while enabled and answers its
 * questions from the delegate and the configured path. Delegate and FlyFx are required fields;
 * only the arrival particles may be left out. Completing the effect is what clears the delegate's
 * unseen gain.
 */
#include "meta/menu/BasicMainScreenResourceReceiver.h"

#include "engine/reflect/Describe.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "meta/menu/MainScreenResourceFx.h"
#include "meta/menu/MainScreenResourcesComponent.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(BasicMainScreenResourceReceiver::IDelegate) {}

DESCRIBE(BasicMainScreenResourceReceiver, BehaviourWithPlayerProfile) {
    FIELD(Delegate);
    FIELD(FlyFx);
    FIELD(Path);
    FIELD(ReceiveFx).Optional();
}

int BasicMainScreenResourceReceiver::Priority() const {
    return Delegate->Priority();
}

Ref<Sprite> BasicMainScreenResourceReceiver::Icon() const {
    return Delegate->Icon();
}

int BasicMainScreenResourceReceiver::AddAmount() const {
    return Delegate->AddAmount();
}

Handle<MainScreenResourceFx> BasicMainScreenResourceReceiver::FxTemplate() const {
    return FlyFx;
}

std::vector<Vector3> BasicMainScreenResourceReceiver::GetFxPath() const {
    std::vector<Vector3> points;
    for (const Handle<engine::Transform>& point : Path) {
        // Positions are read at call time and keep the order of Path, so moved points are
        // followed.
        points.push_back(point->Position());
    }
    return points;
}

void BasicMainScreenResourceReceiver::CompleteFx() {
    if (ReceiveFx) {
        // Stopped first so that the particles restart when a second icon arrives during the first
        // burst.
        ReceiveFx->Stop();
        ReceiveFx->Play();
    }
    Delegate->MarkSeen();
}

void BasicMainScreenResourceReceiver::WhenEnabled() {
    Profile().MainScreenResources().Register(this);
}

void BasicMainScreenResourceReceiver::WhenDisabled() {
    // The profile may already be gone when the object is disabled, and then there is nothing to
    // unregister from.
    if (HasProfile()) {
        Profile().MainScreenResources().Unregister(this);
    }
}

}
