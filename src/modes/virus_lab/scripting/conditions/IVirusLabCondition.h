#pragma once

#include "engine/object/Object.h"
#include "engine/reflect/TypeInfo.h"

#include <optional>
#include <string>

namespace game {

class VirusLabQuestValidation;

/// A gate of the lab's content: whether a character shows, a door or chest opens, a spawn point spawns, a quest may
/// be taken. It reads the event's state each time it is asked and keeps nothing.
class IVirusLabCondition : public virtual Object {
public:
    virtual bool IsMet() const = 0;
    /// A localised line that tells the player what is missing; none for kinds that have nothing to say.
    virtual std::optional<std::string> GetRequirementText() const = 0;
    /// A short readable form for the authoring tools.
    virtual std::string GetEditorText() const = 0;
    /// Reports authoring errors; the owner is the asset or scene object that holds the condition.
    virtual void Validate(VirusLabQuestValidation& validation, const Object& owner) const = 0;
};

}
