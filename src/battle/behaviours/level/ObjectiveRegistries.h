#pragma once

#include "engine/object/Handle.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class DropItemConfig;

/// The zones and drops that the running goals are about, which the bot looks for.
namespace ObjectiveRegistries {

/// The zones that are to be held. Also known as Conditions::ActivateZone::Registry.
class ActivateZones {
public:
    static inline std::vector<Handle<Transform>> Zones;

    /// Ignores a zone that is gone or listed already.
    static void Add(Handle<Transform> zone);
    static void Remove(Handle<Transform> zone);
    static void Clear();
    /// Refills the list with the zones that still exist.
    static void Fill(std::vector<Handle<Transform>>& result);
};

/// The zones that are still to be reached. Also known as Conditions::EnterZoneCondition::Registry.
class EnterZones {
public:
    static inline std::vector<Handle<Transform>> Zones;

    /// Ignores a zone that is gone or listed already.
    static void Add(Handle<Transform> zone);
    static void Remove(Handle<Transform> zone);
    static void Clear();
    /// Adds the zones that still exist and that the list lacks.
    static void AppendTo(std::vector<Handle<Transform>>& result);
};

/// The drops that are asked for, once for each goal. Also known as Conditions::DropCollected::GoalDrops.
class GoalDrops {
public:
    static inline std::vector<Handle<DropItemConfig>> Items;

    /// Ignores none.
    static void Add(Handle<DropItemConfig> drop);
    static void Remove(Handle<DropItemConfig> drop);
    static void Clear();
    static bool Contains(Handle<DropItemConfig> drop);
};

/// Empties all three, when a battle is disposed.
void Clear();

}

}
