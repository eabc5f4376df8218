#pragma once

#include "battle/units/IDroppedReward.h"
#include "core/assets/Cells.h"
#include "core/math/MinMax.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"
#include "presentation/audio/Sound.h"

#include <functional>
#include <optional>

namespace engine {
class Animator;
class CircleCollider;
class SceneObject;
class Transform;
class Tween;
}

namespace game {

class DropItemConfig;
class IUnitDrop;
class Unit;

/// A collectable on the ground. It is disabled while it falls or flies to the hero. Every reference is optional.
class Drop : public DropBase {
public:
    Handle<SceneObject> WaveCompleteFx;  ///< Shown where the end of a wave destroys it.
    Ref<DropItemConfig> Item;            ///< Set by Init.
    bool IsCollected = false;            ///< The battle pools it in its next step.
    int UseCount = 0;  ///< Grows by one in each ReturnToPool, so that delayed work can tell a later use.
    Handle<SceneObject> CollectFx;
    Handle<SceneObject> CollectOnHeroFx;
    Handle<SceneObject> CollectEndWaveFx;
    Sound CollectSound;
    Handle<engine::Animator> Animator;
    Handle<Transform> AnimatorView;
    Handle<SceneObject> Fx;  ///< Shown while few drops of its item are around.
    Handle<SceneObject> NoFx;
    Handle<CircleCollider> RaycastCollider;  ///< Its size when it is thrown against a wall.

    /// Throws the rule's items one after another. A distance of 0 means the configured one; no multiplier, 0 to 1.
    static void Create(const Ref<IUnitDrop>& rule, Vector2 position, float fallDistance = 0.0f,
                       std::optional<MinMax> randomFallMultiplier = {}, bool disableWhileDropping = false,
                       bool awayFromHero = false, std::function<void(Drop&)> onCreated = {});
    /// Create, with the nearest and the farthest landing in world units.
    static void CreateInRing(const Ref<IUnitDrop>& rule, Vector2 position, const MinMax& fallDistance,
                             bool disableWhileDropping);
    static Vector2 GetDropFallPosition(const Drop& drop, Vector2 origin, Vector2 direction, float distance);
    /// Forgets how many drops of each item lie around.
    static void ResetCounter();

    void Init(DropItemConfig& item, bool enableAnimator);
    /// Moves it to where it lands, and then tells the battle.
    void FallTo(Vector2 landing, bool disableWhileDropping);
    /// Hides it with its sound and effects. The hero has credited it before.
    void Collect(Unit& unit, bool endWave);
    virtual void ReturnToPool();
    void DisableAnimator();

protected:
    virtual void CompleteInit() {}

private:
    void ResetAnimatorView();
    void JoinCount();
    void RemoveMark();
    void Land(bool enable);

    Ref<Cells::Ref<int>> _count;  ///< Of the drops of its item, while it is among them.
    Ref<Tween> _fall;
};

}
