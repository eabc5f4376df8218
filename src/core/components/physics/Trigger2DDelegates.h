#pragma once

#include "engine/object/Event.h"
#include "engine/physics/Contacts.h"

namespace game {

/// Anything that publishes the colliders that enter a trigger.
class IOnTriggerEnter2D : public virtual Object {
public:
    virtual Event<Collider&>& EnterEvent() = 0;
};

/// Anything that publishes the colliders that leave a trigger.
class IOnTriggerExit2D : public virtual Object {
public:
    virtual Event<Collider&>& ExitEvent() = 0;
};

/// Publishes the colliders that enter and leave its object's trigger.
class OnTriggerEnterExit2DDelegate final : public Component,
                                           public ITriggerListener,
                                           public IOnTriggerEnter2D,
                                           public IOnTriggerExit2D {
public:
    /// Decides which of the other colliders a relay tells of.
    class ICondition : public virtual Object {
    public:
        virtual bool IsMet(Collider& other) = 0;

        /// No condition lets everything pass.
        static bool Passes(const Ref<ICondition>& condition, Collider& other);
    };

    /// Passes the colliders on some layers.
    class ForLayers final : public ICondition {
    public:
        LayerMask Layers;

        bool IsMet(Collider& other) override;
    };

    Event<Collider&> OnEnter;
    Event<Collider&> OnExit;
    Ref<ICondition> Condition;

    Event<Collider&>& EnterEvent() override { return OnEnter; }
    Event<Collider&>& ExitEvent() override { return OnExit; }
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerExited(Collider& other) override;
};

/// Publishes the colliders that enter its object's trigger.
class OnTriggerEnter2DDelegate final : public Component, public ITriggerListener, public IOnTriggerEnter2D {
public:
    Event<Collider&> OnEnter;
    Ref<OnTriggerEnterExit2DDelegate::ICondition> Condition;

    bool HasSubscribers() const { return OnEnter.HasSubscribers(); }
    Event<Collider&>& EnterEvent() override { return OnEnter; }
    void WhenTriggerEntered(Collider& other) override;
};

/// Publishes the colliders that leave its object's trigger.
class OnTriggerExit2DDelegate final : public Component, public ITriggerListener, public IOnTriggerExit2D {
public:
    Event<Collider&> OnExit;
    Ref<OnTriggerEnterExit2DDelegate::ICondition> Condition;

    Event<Collider&>& ExitEvent() override { return OnExit; }
    void WhenTriggerExited(Collider& other) override;
};

}
