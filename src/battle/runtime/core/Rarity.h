#pragma once

namespace game {

/// The rarity of an item. Rarities compare by their numbers, and index the lists that are kept per rarity.
enum class Rarity { None = -1, Common, Uncommon, Rare, Epic, Legendary, Mythic, Supreme, Absolute };

}
