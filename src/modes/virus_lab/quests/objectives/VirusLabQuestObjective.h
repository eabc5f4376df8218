#pragma once

#include "engine/object/Handle.h"
#include "engine/object/Object.h"
#include "engine/reflect/TypeInfo.h"

#include <string>

namespace game {

class IVirusLabAction;
class IVirusLabQuestTarget;
class VirusLabFocusTarget;
class VirusLabQuest;
class VirusLabQuestValidation;
class VirusLabTagConfig;

/// One step of a quest while it is the active one: attached to the world events it counts, asked after every change
/// whether it is done, detached when the quest moves on. Counted progress lives in the quest's saved slot.
class VirusLabQuestObjective : public virtual Object {
public:
    Handle<VirusLabQuest> Quest;
    int ProgressSlot = 0;  ///< Which saved counter of the quest it uses.

    explicit VirusLabQuestObjective(Handle<VirusLabQuest> quest);

    int Progress() const;
    /// Also re-checks the quest and tells the book.
    void SetProgress(int value);

    virtual void Attach() {}
    virtual void Detach() {}
    /// The hero has talked to the target for it and its dialog has ended.
    virtual void Interact() {}
    virtual Ref<IVirusLabAction> GetDialog() const;
    /// False with an empty target when there is nothing to point at.
    virtual bool TryGetFocusTarget(VirusLabFocusTarget& target) const;
    /// Whether it can be completed again after its quest is reset: true for kinds that count new events.
    virtual bool CanRepeat() const = 0;
    virtual bool IsCompleted() const = 0;
    /// Localised.
    virtual std::string GetText() const = 0;
    virtual void Validate(VirusLabQuestValidation& validation) const {}

    void SetProgressSlot(int slot) { ProgressSlot = slot; }
    /// The tag when set, else the quest's giver; none without either.
    const IVirusLabQuestTarget* GetInteractionTarget(const VirusLabTagConfig* tag) const;
    void SetInteractionWanted(const VirusLabTagConfig* tag, bool wanted) const;
};

}
