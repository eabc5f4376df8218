#pragma once

#include "engine/object/Object.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class VirusLabQuest;
class VirusLabQuestObjective;

/// One step of a quest as the designer writes it. It is shared content: every run-time objective refers to it.
class IVirusLabQuestObjectiveData : public virtual Object {
public:
    /// A new run-time objective bound to the quest and to this record.
    virtual Ref<VirusLabQuestObjective> Create(const Handle<VirusLabQuest>& quest) const = 0;
};

}
