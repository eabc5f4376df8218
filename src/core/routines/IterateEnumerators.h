#pragma once

#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Routine.h"

namespace game {

/// One routine of an IterateEnumerators.
struct EnumeratorWithCompletion final : virtual Object {
    Routine Enumerator;
    Callback OnCompleted;
    std::vector<Routine> Childs;  ///< The routines it is waiting for, innermost last.
    bool Stopable = true;

    explicit EnumeratorWithCompletion(Routine enumerator, Callback onCompleted = {});
};

/// Steps several routines side by side, by hand. They may yield NextFrame or other routines; any other wait is logged
/// and counts as one step.
class IterateEnumerators {
public:
    std::vector<Ref<EnumeratorWithCompletion>> Enumerators;

    void Add(const std::vector<Ref<EnumeratorWithCompletion>>& entries);
    void Add(std::vector<Routine> routines);
    /// Advances every entry once, then completes those that ended or failed. Returns whether any remain.
    bool Iterate();

private:
    static bool Advance(EnumeratorWithCompletion& entry);
    static bool IteracteChilds(EnumeratorWithCompletion& entry);
    static bool Step(EnumeratorWithCompletion& entry, Routine& routine);
};

}
