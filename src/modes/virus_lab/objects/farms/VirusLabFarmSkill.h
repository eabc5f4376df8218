#pragma once

namespace game {

/// The two upgrades of a farm, bought with cash.
enum class VirusLabFarmSkill { Income = 0, Capacity = 1 };

}
