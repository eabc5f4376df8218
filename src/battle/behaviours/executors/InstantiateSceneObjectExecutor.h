#pragma once

#include "battle/behaviours/executors/IExecutor.h"
#include "battle/behaviours/executors/IModifySceneObject.h"
#include "battle/units/UnitConfigRef.h"

namespace engine {
class Transform;
}

namespace game {

class IValueGetter;

/// Places a copy of a template at the position of the run.
class InstantiateSceneObjectExecutor final : public ExecutorBase {
public:
    using IModifySceneObject = game::IModifySceneObject;

    /// Gives the new object a parent.
    class IAttachTarget : public virtual Object {
    public:
        virtual void Attach(IExecutorContext& context, Transform& transform) = 0;
    };

    /// On the body of the battle's hero, if there is one.
    class AttachToHero final : public IAttachTarget {
    public:
        void Attach(IExecutorContext& context, Transform& transform) override;
    };

    /// On the body of the run's owner, if there is one.
    class AttachToOwner final : public IAttachTarget {
    public:
        void Attach(IExecutorContext& context, Transform& transform) override;
    };

    /// Scales the object evenly.
    class MultiplyScale final : public IModifySceneObject {
    public:
        Ref<IValueGetter> Value;  ///< Optional.

        void Modify(IExecutorContext& context, SceneObject& object) override;
    };

    /// Fills in the object's boss card.
    class InitEnemyIcon final : public IModifySceneObject {
    public:
        UnitConfigRef Config;

        void Modify(IExecutorContext& context, SceneObject& object) override;
    };

    /// Turns the object the way that the last hit pushed the run's owner.
    class RotateToDamageDirection final : public IModifySceneObject {
    public:
        float AngleOffset = 0.0f;  ///< Degrees.

        void Modify(IExecutorContext& context, SceneObject& object) override;
    };

    Handle<SceneObject> Template;
    bool FromPool = false;               ///< The template must carry a component.
    Ref<IValueGetter> DestroyAfterTime;  ///< Optional, as are the next two. It destroys even a pooled object.
    Ref<IModifySceneObject> Modifiers;
    Ref<IAttachTarget> AttachTo;

    Routine Activate(Ref<IExecutorContext> context) override;

private:
    Handle<SceneObject> Place(Vector2 position) const;
};

}
