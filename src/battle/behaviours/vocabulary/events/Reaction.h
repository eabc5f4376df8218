#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "engine/object/Event.h"

namespace game {

class EvaluationContext;
class Unit;

namespace UnitActions::Events {

/// One application of an event-driven action: whom it was applied to, and how often it may still fire.
/// The event that it listens to owns it, so one on a battle-wide event outlives its unit.
class Reaction final : public virtual Object {
public:
    Handle<game::Unit> Unit;
    UnitActionContext Context;
    Ref<EvaluationContext> Variables;  ///< The context that was current when it subscribed.
    Callback Unsubscribe;
    float FinishTime = 0.0f;  ///< Game time, for the kind that ends by time.

    Reaction(game::Unit& unit, const UnitActionContext& context, int count);

    /// Both do nothing without an action.
    void Apply(const Ref<IUnitAction>& action) const;
    void ApplyTo(game::Unit& target, const Ref<IUnitAction>& action) const;
    /// Counts an occurrence, and is true at every period-th one.
    bool IsDue(int period);
    /// Counts a firing, and unsubscribes after the last.
    void CountFiring();
    /// Applies the action in the captured context, which stays current, and counts the firing.
    void FireInOwnContext(const Ref<IUnitAction>& action);

private:
    int _remainingFirings = 0;
    int _occurrences = 0;
};

/// Makes a reaction's captured context current for a scope, then puts the previous one back.
class BorrowedContext {
public:
    explicit BorrowedContext(const Reaction& reaction);
    BorrowedContext(const BorrowedContext&) = delete;
    ~BorrowedContext();

private:
    Ref<EvaluationContext> _previous;
};

/// The base of the actions that install a standing reaction. Each application subscribes anew.
class EventAction : public IUnitAction {
public:
    int Count = -1;  ///< Firings before it ends; 0 or less means no limit.

protected:
    /// Most kinds do not subscribe for a unit that refuses status effects.
    static bool Accepts(const Unit& unit);

    /// Lets a method of this action answer an event of the source, on behalf of a new reaction.
    template <class Source, class Signal, class Kind, class... Args>
    Ref<Reaction> Subscribe(Source& source, Signal Source::* event, void (Kind::*react)(Reaction&, Args...), Unit& unit,
                            const UnitActionContext& context) {
        const auto reaction = New<Reaction>(unit, context, Count);
        const Ref<Kind> kind = static_cast<Kind*>(this);
        const Subscription subscription =
            (source.*event).Add([kind, react, reaction](Args... args) { (kind.Get()->*react)(*reaction, args...); });
        reaction->Unsubscribe = [owner = Handle(source), event, subscription] {
            if (owner) {
                (owner.Get()->*event).Remove(subscription);
            }
        };
        return reaction;
    }
};

}

}
