/*
 * Keeps one journal for all probes. Note writes its entry before it runs the hook, so whatever the
 * hook sets off is listed after the moment that caused it.
 */
#include "Probe.h"

#include "engine/reflect/Describe.h"

namespace engine {
namespace {

std::string journal;

ON_RESET {
    journal.clear();
}

}

DESCRIBE(Probe, Component) {
    FIELD(Friend).Optional();
    FIELD(Muzzle).Optional();
    FIELD(OnUse);
    FIELD(Order);
    FIELD(Number);
    METHOD(Ring);
    METHOD(SetNumber);
}

DESCRIBE(TickingProbe, Probe) {}

std::string Probe::TakeJournal() {
    return std::exchange(journal, {});
}

void Probe::Note(std::string_view moment) {
    journal += (journal.empty() ? "" : " ") + GetSceneObject().Name() + ":" + std::string(moment);
    if (Hook) {
        Hook(moment);
    }
}

}
