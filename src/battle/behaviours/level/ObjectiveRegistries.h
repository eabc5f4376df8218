#pragma once

namespace game {

/// The zones and drops that the running goals are about, which the bot looks for.
namespace ObjectiveRegistries {

/// Empties the registries of ActivateZone, DropCollected and EnterZoneCondition, when a battle is disposed.
void Clear();

}

}
