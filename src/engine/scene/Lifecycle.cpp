/*
 * Brings components to life, ticks them and destroys them. A change of activity spreads down the
 * hierarchy, then Refresh compares what should run with what does and fires WhenCreated,
 * WhenEnabled or WhenDisabled. Enabled components that have not started wait for RunStarts, which
 * puts them on the tick lists that RunTick walks. Destroying marks objects as dying, retires their
 * components through the same Refresh and dismantles the objects last. State flags are set before
 * the callbacks they belong to, because a callback may come back into this code.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentGuard.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneIndex.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

/// The components of one execution order that want one moment. Leaving makes a hole, closed before the next pass.
struct TickList {
    // Null marks a hole. A component's _tickSlots holds its position here, so moving an entry
    // means updating its slot.
    std::vector<Component*> Components;
    bool HasHoles = false;
};

struct Doomed {
    Handle<SceneItem> Item;
    double DueTime = 0.0;
};

// Component::TickCount is private and out of reach here; Enlist, a member of a friend class,
// asserts that the two agree.
constexpr int MomentCount = 4;

// Keyed by ExecutionOrder, so a walk goes from low to high. Map nodes stay put when a callback
// adds a new order during a pass.
std::map<int, TickList> tickLists[MomentCount];
std::vector<Handle<Component>> waitingToStart;
std::vector<Doomed> doomed;
/// A stack shared by nested calls, each using the end of it, so that switching objects allocates nothing.
std::vector<Component*> affected;

/// Whether the item is the thing itself, or the object of it or of one above it.
bool Takes(const SceneItem& item, const Component& component) {
    if (&item == &component) {
        return true;
    }
    // Destroying a Transform destroys its whole object, as in DestroyNow, so both count alike.
    const bool isWholeObject = Is<SceneObject>(&item) || Is<Transform>(&item);
    if (!isWholeObject) {
        return false;
    }
    const Transform* doomedTransform = &item.GetTransform();
    for (const Transform* transform = &component.GetTransform(); transform; transform = transform->Parent().Get()) {
        if (transform == doomedTransform) {
            return true;
        }
    }
    return false;
}

/// Whether a Destroy that is due by the end of this frame takes the component with it.
bool IsDoomedThisFrame(const Component& component) {
    for (const Doomed& entry : doomed) {
        if (entry.Item && entry.DueTime <= Clock::Main.Scaled && Takes(*entry.Item, component)) {
            return true;
        }
    }
    return false;
}

ON_RESET {
    waitingToStart.clear();
    doomed.clear();
    for (auto& lists : tickLists) {
        lists.clear();
    }
}

}

// Works in two passes: the flags of the whole hierarchy are settled before the first callback
// runs, so callbacks see the final activity. Nested calls append to affected and cut it back to
// their own start, hence indexes instead of iterators.
void Lifecycle::RefreshActivity(std::span<SceneObject* const> objects) {
    const size_t first = affected.size();
    for (SceneObject* object : objects) {
        SpreadActivity(*object);
    }
    const size_t end = affected.size();
    SortByOrder(std::span(affected).subspan(first));
    for (size_t index = first; index < end; ++index) {
        Refresh(*affected[index]);
    }
    affected.resize(first);
}

void Lifecycle::RefreshActivity(SceneObject& object) {
    RefreshActivity(std::array{&object});
}

// Brings one component in line with its flags. It compares before it acts, so calling it again
// without a change fires nothing.
void Lifecycle::Refresh(Component& component) {
    const SceneObject& object = component.GetSceneObject();
    if (object._activeInHierarchy && !component._created && !component._dying) {
        // Set before the callback, or a nested Refresh from inside WhenCreated would create it
        // twice.
        component._created = true;
        GuardComponent(component, [&] { component.WhenCreated(); });
    }
    // Does not look at _enabled: a merely disabled component keeps its routines.
    if (!object._activeInHierarchy || component._dying) {
        RoutineScheduler::StopAll(component);
    }

    // Worked out after WhenCreated, which may have disabled the component or switched off its
    // object.
    const bool shouldRun = object._activeInHierarchy && component._enabled && !component._dying;
    if (shouldRun == component._running) {
        return;
    }
    component._running = shouldRun;
    if (shouldRun) {
        Enlist(component);
        GuardComponent(component, [&] { component.WhenEnabled(); });
        return;
    }
    // Leaves the lists before WhenDisabled, so the rest of a running pass skips it.
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        Delist(component, tick);
    }
    GuardComponent(component, [&] { component.WhenDisabled(); });
}

void Lifecycle::Wake(std::span<SceneObject* const> objects) {
    // Clears the flag on the whole group first, so that one ordered pass covers all of its
    // components.
    for (SceneObject* object : objects) {
        object->_dormant = false;
    }
    RefreshActivity(objects);
    for (SceneObject* object : objects) {
        object->TellParent();
    }
}

void Lifecycle::RunStarts() {
    // Repeats because WhenStarted may activate further components, which then start in this same
    // run.
    while (!waitingToStart.empty()) {
        const size_t first = affected.size();
        for (const Handle<Component>& component : waitingToStart) {
            if (component) {
                affected.push_back(component.Get());
            }
        }
        waitingToStart.clear();
        const size_t end = affected.size();
        SortByOrder(std::span(affected).subspan(first));
        for (size_t index = first; index < end; ++index) {
            Component& component = *affected[index];
            // Checked at the last moment, as an earlier WhenStarted may have changed things.
            // _started also drops duplicates from a component that was disabled and enabled again
            // while waiting. One that is disabled now is listed again when it is next enabled.
            if (component._running && !component._started && !IsDoomedThisFrame(component)) {
                // Must come before Enlist, which would otherwise put the component back among the
                // waiting.
                component._started = true;
                Enlist(component);
                GuardComponent(component, [&] { component.WhenStarted(); });
            }
        }
        affected.resize(first);
    }
}

void Lifecycle::RunFixedStep() {
    RunTick(Component::FixedStepTick, &Component::EachFixedStep);
}

void Lifecycle::RunFrame() {
    RunTick(Component::FrameTick, &Component::EachFrame);
}

void Lifecycle::RunLateFrame() {
    RunTick(Component::LateFrameTick, &Component::EachLateFrame);
}

void Lifecycle::RunEndOfFrame() {
    RunTick(Component::EndOfFrameTick, &Component::AtEndOfFrame);
}

void Lifecycle::TellAppPaused(bool paused) {
    std::vector<Component*> components = SceneIndex::Find(TypeOf<Component>(), Inactive::Skip);
    SortByOrder(components);
    for (Component* component : components) {
        // The list was made before the first callback, so an earlier one may have destroyed this
        // component.
        if (!component->_dying) {
            GuardComponent(*component, [&] { component->WhenAppPaused(paused); });
        }
    }
}

void Lifecycle::TellAppQuits() {
    std::vector<Component*> components = SceneIndex::Find(TypeOf<Component>(), Inactive::Skip);
    SortByOrder(components);
    for (Component* component : components) {
        if (!component->_dying) {
            GuardComponent(*component, [&] { component->WhenAppQuits(); });
        }
    }
}

void Lifecycle::Excuse(Component& component, int tick) {
    // The bit keeps Enlist from listing the component for this tick when it is enabled again;
    // Delist ends the present listing.
    component._unusedTicks |= 1 << tick;
    Delist(component, tick);
}

void Lifecycle::DestroyLater(Handle<SceneItem> item, float delay) {
    // No delay gives 0, which is due at the next DestroyDue. Otherwise the tolerance is taken off
    // here, so that the checks can compare plainly: at time 2 a delay of 0.5 gives 2.49999.
    doomed.push_back({item, delay > 0.0f ? Clock::Main.Now() + delay - ClockTolerance : 0.0});
}

void Lifecycle::DestroyDue() {
    // The callbacks may doom more objects, which go in this same pass.
    for (size_t index = 0; index < doomed.size(); ++index) {
        // A copy, because a callback may add to doomed and move its storage.
        const Doomed entry = doomed[index];
        if (entry.Item && entry.DueTime <= Clock::Main.Scaled) {
            Guard([&] { DestroyNow(*entry.Item); });
        }
    }
    // Entries not yet due stay, and those whose item is gone by any route are dropped.
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.Item; });
}

// An object or its Transform goes with everything below it; another component is retired and
// detached alone. One that is already dying is left to the call that began it.
void Lifecycle::DestroyNow(SceneItem& item) {
    Component* component = Cast<Component>(&item);
    if (!component || Is<Transform>(component)) {
        DestroyObjects(std::array{&item.GetSceneObject()});
    } else if (!component->_dying) {
        Retire(*component);
        item.GetSceneObject().Detach(*component);
    }
}

void Lifecycle::UnloadScene() {
    DestroyRoots([](const SceneObject& root) { return !root._keptAcrossLoads && !root._templateRoot; });
}

// Goes in three stages, so kept objects still exist while the scene's get their callbacks, and
// templates outlast both.
void Lifecycle::DestroyEverything() {
    UnloadScene();
    DestroyRoots([](const SceneObject& root) { return !root._templateRoot; });
    DestroyRoots([](const SceneObject&) { return true; });
}

void Lifecycle::SpreadActivity(SceneObject& object) {
    Transform& transform = object.GetTransform();
    const bool parentIsActive = !transform._parent || transform._parent->GetSceneObject()._activeInHierarchy;
    const bool isActive = parentIsActive && object._activeSelf && !object._dormant && !object._dying;
    // An unchanged object ends the descent, since nothing that its children take from it has
    // changed.
    if (isActive == object._activeInHierarchy) {
        return;
    }
    // Set before the children are visited, because they read it as their parent's activity.
    object._activeInHierarchy = isActive;
    transform.SkipInterpolation();
    for (const Ref<Component>& component : object._components) {
        affected.push_back(component.Get());
    }
    for (Transform* child : transform.Children()) {
        SpreadActivity(child->GetSceneObject());
    }
}

void Lifecycle::SortByOrder(std::span<Component*> components) {
    const auto orderOf = [](const Component* component) { return component->ExecutionOrder(); };
    // The check spares the buffer that stable_sort may allocate. Equal orders keep the sequence in
    // which they were collected.
    if (!std::ranges::is_sorted(components, {}, orderOf)) {
        std::ranges::stable_sort(components, {}, orderOf);
    }
}

void Lifecycle::Enlist(Component& component) {
    static_assert(Component::TickCount == MomentCount);
    // RunStarts calls this again once _started is set, and only then does the component reach the
    // tick lists.
    if (!component._started) {
        waitingToStart.push_back(component);
        return;
    }
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        if (!(component._unusedTicks & 1 << tick)) {
            std::vector<Component*>& list = tickLists[tick][component.ExecutionOrder()].Components;
            component._tickSlots[tick] = static_cast<int>(list.size());
            list.push_back(&component);
        }
    }
}

// Leaves a hole instead of erasing, so other slots and a pass under way stay valid: when B leaves
// A, B, C, C keeps slot 2 until the next pass moves it to 1. A slot of -1 makes a second call do
// nothing.
void Lifecycle::Delist(Component& component, int tick) {
    const int slot = std::exchange(component._tickSlots[tick], -1);
    if (slot >= 0) {
        TickList& list = tickLists[tick][component.ExecutionOrder()];
        list.Components[slot] = nullptr;
        list.HasHoles = true;
    }
}

void Lifecycle::RunTick(int tick, void (Component::*callback)()) {
    for (auto& [order, list] : tickLists[tick]) {
        std::vector<Component*>& components = list.Components;
        // Reset before the callbacks, so that holes made during this pass are closed in the next.
        if (std::exchange(list.HasHoles, false)) {
            std::erase(components, nullptr);
            for (size_t slot = 0; slot < components.size(); ++slot) {
                components[slot]->_tickSlots[tick] = static_cast<int>(slot);
            }
        }
        // Fixed here, so components that join this list during the pass wait for the next one.
        // Entries are read by index, as joining may move the storage.
        const size_t count = components.size();
        for (size_t slot = 0; slot < count; ++slot) {
            if (Component* component = components[slot]) {
                GuardComponent(*component, [&] { (component->*callback)(); });
            }
        }
    }
}

// The dying flag makes Refresh stop the routines and, if the component was running, call
// WhenDisabled; WhenDestroyed comes after that. It also keeps a component that was never created
// from being created now.
void Lifecycle::Retire(Component& component) {
    component._dying = true;
    Refresh(component);
    if (component._created) {
        GuardComponent(component, [&] { component.WhenDestroyed(); });
    }
}

/// Returns whether any component was left to retire. Walks by index, as the callbacks may change the hierarchy.
bool Lifecycle::RetireBelow(SceneObject& object) {
    bool retiredAny = false;
    for (size_t index = 0; index < object._components.size(); ++index) {
        Component& component = *object._components[index];
        if (!component._dying) {
            Retire(component);
            retiredAny = true;
        }
    }
    const Transform& transform = object.GetTransform();
    for (int index = 0; index < transform.ChildCount(); ++index) {
        // With |= the call is made even when retiredAny is already true, where || would skip the
        // remaining children.
        retiredAny |= RetireBelow(transform.Child(index).GetSceneObject());
    }
    return retiredAny;
}

// Goes stage by stage: mark the objects, switch them off together, retire their components until a
// round finds none left, then dismantle. Objects in the group are therefore still whole during
// each other's callbacks.
void Lifecycle::DestroyObjects(std::span<SceneObject* const> objects) {
    std::vector<SceneObject*> dying;
    for (SceneObject* object : objects) {
        // Drops duplicates and objects whose destruction is already under way.
        if (!std::exchange(object->_dying, true)) {
            dying.push_back(object);
        }
    }
    RefreshActivity(dying);
    // A callback may move live objects under one that was already gone through.
    for (bool retiredAny = true; retiredAny;) {
        retiredAny = false;
        for (SceneObject* object : dying) {
            retiredAny |= RetireBelow(*object);
        }
    }
    for (SceneObject* object : dying) {
        object->Dismantle();
    }
}

void Lifecycle::DestroyRoots(bool (*isChosen)(const SceneObject&)) {
    // Dying objects may make new ones. The limit ends a chain of those that would never end by itself.
    constexpr int MaxRounds = 16;
    for (int round = 0; round < MaxRounds; ++round) {
        // Fetched anew each round, to find roots that the last round's callbacks made.
        std::vector<SceneObject*> roots = SceneIndex::Roots();
        std::erase_if(roots, [&](const SceneObject* root) { return root->_dying || !isChosen(*root); });
        if (roots.empty()) {
            return;
        }
        DestroyObjects(roots);
    }
}

}
