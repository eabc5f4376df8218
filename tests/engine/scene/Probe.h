#pragma once

#include "engine/object/Event.h"
#include "engine/scene/CallList.h"
#include "support/EngineTest.h"

namespace engine {

/// A component that writes each of its callbacks into a journal, as "Name:moment".
class Probe : public Component {
public:
    Handle<Probe> Friend;
    Handle<Transform> Muzzle;
    CallList OnUse;
    int Order = 0;
    int Number = 0;
    /// Called with the name of each moment.
    std::function<void(std::string_view)> Hook;

    /// The entries since the last call, joined by spaces.
    static std::string TakeJournal();
    void Note(std::string_view moment);
    void Ring() { Note("ring"); }
    void SetNumber(int number) { Number = number; }

private:
    int ExecutionOrder() const override { return Order; }
    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void WhenStarted() override { Note("started"); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }
    void WhenAppQuits() override { Note("quit"); }
};

/// A probe that also notes the moments of each frame.
class TickingProbe final : public Probe {
    void EachFixedStep() override { Note("step"); }
    void EachFrame() override { Note("frame"); }
    void EachLateFrame() override { Note("late"); }
    void AtEndOfFrame() override { Note("end"); }
};

}
