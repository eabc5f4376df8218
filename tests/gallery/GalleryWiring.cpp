/*
 * Keeps a line stretched between two points, and runs a small screen built from shared helper
 * components. The screen fills its icon and text holders once at start and subscribes to the fire
 * button. Each press then takes a blast from the pool, shakes the camera and raises a count in the
 * container, from which the tally is written.
 */
#include "core/components/camera/CameraShaker.h"
#include "core/components/display/ViewHolders.h"
#include "core/components/layout/SpriteLineSegment.h"
#include "core/components/lifetime/ForSearchInactiveSceneObject.h"
#include "core/containers/ContainerBehaviour.h"
#include "core/pools/ReturnToSceneObjectPoolWithDelay.h"
#include "core/pools/SceneObjectPool.h"
#include "core/routines/BattleRoutineHelper.h"
#include "engine/assets/Assets.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ButtonUI.h"

namespace game {

/// Stretches the segment on its object between two others.
class GalleryRope final : public Component {
public:
    Handle<Transform> From;
    Handle<Transform> To;

private:
    // Runs late in the frame, once the ends have made their moves in the ordinary update, so that
    // the line doesn't trail them by a frame.
    void EachLateFrame() override {
        GetComponent<SpriteLineSegment>()->SetPosition(From->Position2D(), To->Position2D());
    }
};

DESCRIBE(GalleryRope, Component) {
    FIELD(From);
    FIELD(To);
}

/// Plays the screen that uses the holders, the pool, the container, the shaker and the search for inactive objects.
class GalleryWiring final : public Component {
public:
    Handle<IconUI> Prize;
    Handle<IconWithTextUI> Price;
    Handle<TextWithIconUI> Wallet;
    Handle<TextUI> Tally;
    Handle<ButtonUI> Fire;
    Handle<ReturnToSceneObjectPoolWithDelay> Blast;

    // The name must belong to an object the search can find, as the result is used at once.
    void Reveal(std::string name) { ForSearchInactiveSceneObject::Find(name)->SetActive(true); }

private:
    void WhenStarted() override {
        BattleRoutineHelper::Create();
        Prize->Icon->SetSprite(Assets::Require<Sprite>("UI/Icons/Trophy"));
        Price->Icon->SetSprite(Assets::Require<Sprite>("UI/Icons/Gem"));
        Price->Text->SetText("40");
        Wallet->SetTo(Assets::Require<Sprite>("UI/Icons/Coin"), "1250");
        Fire->Button->onClick().Add(this, &GalleryWiring::Explode);
    }

    void Explode() {
        // The blast is given the pool it came from, so that it can return there after its delay.
        _pool->Get(Blast, GetTransform().Position())->Init(_pool);
        CameraShaker::Shake(0.3f, 0.2f);

        Container& store = *GetComponent<ContainerBehaviour>();
        // The count is kept in the container under "Blasts" and not in a field, so the tally reads
        // it back from there: a stored 4 becomes 5 and shows as "x5".
        store.AddOrSet<int>(store.Get<int>("Blasts") + 1, "Blasts");
        Tally->SetText(Format("x{0}", store.Get<int>("Blasts")));
    }

    // One pool serves all presses, so a returned blast can be used again.
    Ref<SceneObjectPool> _pool = New<SceneObjectPool>();
};

DESCRIBE(GalleryWiring, Component) {
    FIELD(Prize);
    FIELD(Price);
    FIELD(Wallet);
    FIELD(Tally);
    FIELD(Fire);
    FIELD(Blast);
    METHOD(Reveal);
}

}
