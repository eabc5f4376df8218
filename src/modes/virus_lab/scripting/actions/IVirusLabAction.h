#pragma once

#include "engine/object/Object.h"

namespace game {

class VirusLabActionContext;
class VirusLabQuestValidation;

/// A scripted step of the lab's story, authored in a level or a configuration: set a flag, take a quest, move
/// characters, or hand a timed piece of presentation to the cutscene that is playing. It keeps no state of its own and
/// never waits; whatever takes time goes to the context's cutscene as a step.
class IVirusLabAction : public virtual Object {
public:
    virtual void Apply(const VirusLabActionContext& context) const = 0;
    /// Logs one error per authoring fault. The owner (an asset or a scene object) only names the action in the
    /// messages.
    virtual void Validate(VirusLabQuestValidation& validation, const Object* owner) const = 0;
};

}
