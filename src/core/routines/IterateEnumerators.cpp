/*
 * Steps a list of routines by hand, one pass per Iterate call. Each entry keeps a stack of the
 * nested routines it is waiting for, and a pass resumes the innermost first, reaching the entry's
 * own routine only once the stack is empty. Entries that end or throw are collected during the
 * pass, then removed and completed after it.
 */
#include "core/routines/IterateEnumerators.h"

#include "engine/object/Log.h"

namespace game {
namespace {

void ReportInvalidYield(const std::string& type) {
    Log::Error("[IterateEnumerators] Invalid yielded type: " + type);
}

// Only logs: nothing here waits out the time, so the routine is resumed on the next pass whatever
// it yielded.
void CheckYield(WaitInstruction wait) {
    switch (wait.Until) {
    case WaitInstruction::Kind::NextFrame:
        return;
    case WaitInstruction::Kind::Seconds:
        return ReportInvalidYield("WaitSeconds");
    case WaitInstruction::Kind::RealSeconds:
        return ReportInvalidYield("WaitRealSeconds");
    case WaitInstruction::Kind::FixedStep:
        return ReportInvalidYield("NextFixedStep");
    case WaitInstruction::Kind::EndOfFrame:
        return ReportInvalidYield("EndOfFrame");
    }
}

}

EnumeratorWithCompletion::EnumeratorWithCompletion(Routine enumerator, Callback onCompleted)
    : Enumerator(std::move(enumerator)), OnCompleted(std::move(onCompleted)) {}

void IterateEnumerators::Add(const std::vector<Ref<EnumeratorWithCompletion>>& entries) {
    Enumerators.insert(Enumerators.end(), entries.begin(), entries.end());
}

void IterateEnumerators::Add(std::vector<Routine> routines) {
    for (Routine& routine : routines) {
        Enumerators.push_back(New<EnumeratorWithCompletion>(std::move(routine)));
    }
}

bool IterateEnumerators::Iterate() {
    std::vector<Ref<EnumeratorWithCompletion>> finished;
    for (std::size_t i = 0; i < Enumerators.size(); ++i) {
        // The index and the held Ref stay valid if a step adds entries and the vector reallocates;
        // added entries are stepped in the same pass.
        const Ref<EnumeratorWithCompletion> entry = Enumerators[i];
        if (!Advance(*entry)) {
            finished.push_back(entry);
        }
    }
    for (const Ref<EnumeratorWithCompletion>& entry : finished) {
        // The erase count covers an entry that an earlier completion already removed, and one
        // listed twice, whose completion then runs once.
        if (std::erase(Enumerators, entry) > 0 && entry->OnCompleted) {
            entry->OnCompleted();
        }
    }
    return !Enumerators.empty();
}

bool IterateEnumerators::Advance(EnumeratorWithCompletion& entry) {
    try {
        return IteracteChilds(entry) || Step(entry, entry.Enumerator);
    } catch (const std::exception& exception) {
        Log::Error(std::string("[IterateEnumerators] Routine finished with an exception: ") + exception.what());
        return false;
    }
}

bool IterateEnumerators::IteracteChilds(EnumeratorWithCompletion& entry) {
    while (!entry.Childs.empty()) {
        if (Step(entry, entry.Childs.back())) {
            return true;
        }
        entry.Childs.pop_back();
    }
    return false;
}

bool IterateEnumerators::Step(EnumeratorWithCompletion& entry, Routine& routine) {
    if (!routine.Step()) {
        return false;
    }
    // When routine lies in Childs, emplace_back may reallocate and leave the reference dangling,
    // so routine must not be used after it.
    if (Routine nested = routine.TakeNested()) {
        // Entering a nested routine counts as a step even if that routine ends at once.
        Step(entry, entry.Childs.emplace_back(std::move(nested)));
    } else {
        CheckYield(routine.Current());
    }
    return true;
}

}
