/*
 * Keeps shared static lists of the zones and drops that goals ask for. Adding and removing edit
 * the lists directly, while Fill and AppendTo first prune destroyed zones from the registry itself
 * and then copy out the rest.
 */
#include "battle/behaviours/level/ObjectiveRegistries.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/object/Statics.h"

namespace game::ObjectiveRegistries {

namespace {

void AddOnce(std::vector<Handle<Transform>>& zones, Handle<Transform> zone) {
    if (zone && !CollectionExtensions::Contains(zones, zone)) {
        zones.push_back(zone);
    }
}

void ForgetDestroyed(std::vector<Handle<Transform>>& zones) {
    std::erase_if(zones, [](Handle<Transform> zone) { return !zone; });
}

}

ON_RESET {
    Clear();
}

void ActivateZones::Add(Handle<Transform> zone) {
    AddOnce(Zones, zone);
}

void ActivateZones::Remove(Handle<Transform> zone) {
    CollectionExtensions::RemoveFirst(Zones, zone);
}

void ActivateZones::Clear() {
    Zones.clear();
}

void ActivateZones::Fill(std::vector<Handle<Transform>>& result) {
    ForgetDestroyed(Zones);
    // Replaces whatever the caller's list held, so Fill has to come before AppendTo when both
    // write to the same list.
    result = Zones;
}

void EnterZones::Add(Handle<Transform> zone) {
    AddOnce(Zones, zone);
}

void EnterZones::Remove(Handle<Transform> zone) {
    CollectionExtensions::RemoveFirst(Zones, zone);
}

void EnterZones::Clear() {
    Zones.clear();
}

void EnterZones::AppendTo(std::vector<Handle<Transform>>& result) {
    ForgetDestroyed(Zones);
    for (const Handle<Transform> zone : Zones) {
        // Goes through AddOnce because a zone may already be in the result.
        AddOnce(result, zone);
    }
}

void GoalDrops::Add(Handle<DropItemConfig> drop) {
    if (drop) {
        // Duplicates are kept on purpose: if two goals ask for the same drop, one Remove takes out
        // one entry and Contains still finds the other.
        Items.push_back(drop);
    }
}

void GoalDrops::Remove(Handle<DropItemConfig> drop) {
    CollectionExtensions::RemoveFirst(Items, drop);
}

void GoalDrops::Clear() {
    Items.clear();
}

bool GoalDrops::Contains(Handle<DropItemConfig> drop) {
    return CollectionExtensions::Contains(Items, drop);
}

void Clear() {
    ActivateZones::Clear();
    EnterZones::Clear();
    GoalDrops::Clear();
}

}
