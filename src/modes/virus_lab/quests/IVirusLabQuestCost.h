#pragma once

#include "engine/object/Event.h"
#include "engine/object/Object.h"

namespace game {

class VirusLabFocusTarget;
class VirusLabQuest;
class VirusLabQuestValidation;

/// A price that a deliver objective asks the hero to hand over: quest items, cash or coins.
class IVirusLabQuestCost : public virtual Object {
public:
    /// The amount asked.
    virtual int Count() const = 0;
    /// How much of it the hero has now.
    virtual int Available() const = 0;
    /// Never checks Available: the objective offers the delivery only while it is covered.
    virtual void Spend() const = 0;
    /// Calls back whenever Available may have changed, until Unsubscribe is given what this returned. The cost is
    /// shared content, so the subscription is the caller's to keep.
    virtual engine::Subscription Subscribe(engine::Callback action) const = 0;
    virtual void Unsubscribe(engine::Subscription subscription) const = 0;
    /// Files or withdraws the demand in the quest book.
    virtual void AddRequirement() const = 0;
    virtual void RemoveRequirement() const = 0;
    /// Marks the world objects that yield it.
    virtual void SetSourcesMarked(bool marked) const = 0;
    /// Where to point the hero to get it.
    virtual bool TryGetSourceFocus(VirusLabFocusTarget& target) const = 0;
    virtual void Validate(VirusLabQuestValidation& validation, const VirusLabQuest& quest) const = 0;
};

}
