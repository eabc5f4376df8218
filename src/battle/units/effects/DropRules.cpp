/*
 * Turns configured items and counts into flat lists, with one entry for each copy to drop. The
 * rules send their items through Append, which lets the active arena alter the count unless the
 * rule opts out. The DESCRIBE blocks also accept short forms in the data and rewrite them as full
 * objects.
 */
#include "battle/units/effects/DropRules.h"

#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/units/effects/DropItemConfig.h"
#include "core/random/IRandom.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

using ItemList = std::vector<Ref<DropItemConfig>>;

// Without an item, a battle or an arena there is no bonus to ask for, and the count stays as it
// is.
int WithArenaBonus(int count, const Ref<DropItemConfig>& item) {
    if (!item || !Battle::Active || !Battle::Active->Arena) {
        return count;
    }
    return Battle::Active->Arena->Config->Features->ApplyDropCountMultiplier(count, *item);
}

void Append(ItemList& items, const Ref<DropItemConfig>& item, int count, bool skipBonus = false) {
    // The clamp comes after the bonus: insert takes an unsigned number, and -1 would turn into a
    // huge one.
    items.insert(items.end(), std::max(0, skipBonus ? count : WithArenaBonus(count, item)), item);
}

ItemList CopiesOf(const Ref<DropItemConfig>& item, int count, bool skipBonus = false) {
    ItemList items;
    Append(items, item, count, skipBonus);
    return items;
}

/// ["Drops/Gem", 3] stands for an item and its number, which goes by that name.
Json ExpandItemWith(const char* numberName, const Json& value) {
    // With Amount as the name, the pair above becomes an object with Item "Drops/Gem" and Amount
    // 3. Other shapes give an empty Json.
    return value.IsArray() && value.Size() == 2 ? Json::MakeObject({{"Item", value.At(0)}, {numberName, value.At(1)}})
                                                : Json();
}

}

DESCRIBE(IUnitDrop) {
    // The text "Drops/Gem" becomes a OneItem with that Item. An array becomes a ListOfDrops, even
    // one like ["Drops/Gem", 3], which means a count only where an item with its number is
    // expected.
    type.Shorthand([](const Json& value) {
        if (value.IsText()) {
            return Json::MakeObject({{"$type", "OneItem"}, {"Item", value}});
        }
        return value.IsArray() ? Json::MakeObject({{"$type", "ListOfDrops"}, {"Drops", value}}) : Json();
    });
}

DESCRIBE(DropGold, IUnitDrop) {
    FIELD(Count);
}

DESCRIBE(DropGems, IUnitDrop) {
    FIELD(Count);
}

DESCRIBE(DropLevelReward, IUnitDrop) {}

DESCRIBE(OneItem, IUnitDrop) {
    FIELD(Item);
    FIELD(DoNotApplyDropCountMultiplier);
}

DESCRIBE(DropList, IUnitDrop) {
    FIELD(Items);
    FIELD(DoNotApplyDropCountMultiplier);
}

DESCRIBE(DropListWithAmount::ItemWithCount) {
    FIELD(Item);
    FIELD(Amount);
    type.Shorthand([](const Json& value) { return ExpandItemWith("Amount", value); });
}

DESCRIBE(DropListWithAmount, IUnitDrop) {
    FIELD(Items);
}

DESCRIBE(DropListWithValueAmount::ItemWithCount) {
    FIELD(Item);
    FIELD(Amount);
    type.Shorthand([](const Json& value) { return ExpandItemWith("Amount", value); });
}

DESCRIBE(DropListWithValueAmount, IUnitDrop) {
    FIELD(Items);
}

DESCRIBE(DropProbabilities::Config) {
    FIELD(Item);
    FIELD(Probability);
    type.Shorthand([](const Json& value) { return ExpandItemWith("Probability", value); });
}

DESCRIBE(DropProbabilities, IUnitDrop) {
    FIELD(Items);
}

std::vector<Ref<DropItemConfig>> DropGold::GetDrop() {
    return CopiesOf(Battle::Config->Drop.Gold, Count);
}

std::vector<Ref<DropItemConfig>> DropGems::GetDrop() {
    return CopiesOf(Battle::Config->Drop.Gems, Count);
}

std::vector<Ref<DropItemConfig>> OneItem::GetDrop() {
    return CopiesOf(Item, 1, DoNotApplyDropCountMultiplier);
}

// The argument must not be this list's own Items, because a vector cannot insert a range of
// itself.
void DropList::AddRange(const std::vector<Ref<DropItemConfig>>& items) {
    Items.insert(Items.end(), items.begin(), items.end());
}

std::vector<Ref<DropItemConfig>> DropList::GetDrop() {
    ItemList drop;
    for (const Ref<DropItemConfig>& item : Items) {
        // Each entry asks for the bonus with a count of 1, whereas CopiesOf passes its whole count
        // at once.
        Append(drop, item, 1, DoNotApplyDropCountMultiplier);
    }
    return drop;
}

std::vector<Ref<DropItemConfig>> DropListWithAmount::GetDrop() {
    ItemList drop;
    for (const ItemWithCount& entry : Items) {
        Append(drop, entry.Item, entry.Amount);
    }
    return drop;
}

// GetDrop calls Amount without a check, so an entry made in code relies on this default.
DropListWithValueAmount::ItemWithCount::ItemWithCount() : Amount(New<ValueGetters::Value>(1.0f)) {}

std::vector<Ref<DropItemConfig>> DropListWithValueAmount::GetDrop() {
    ItemList drop;
    for (const ItemWithCount& entry : Items) {
        const float amount = entry.Amount->Get();
        // Infinity has no int value and counts as 1. The lower bound applies before the bonus: 0
        // and -2 become 1, 4 stays 4.
        Append(drop, entry.Item, std::isinf(amount) ? 1 : std::max(1, Math::ToInt(amount)));
    }
    return drop;
}

std::vector<Ref<DropItemConfig>> DropProbabilities::GetDrop() {
    ItemList drop;
    for (const Config& entry : Items) {
        // A roll equal to the probability passes: at 50, rolls of 35 and 50 drop the item, and
        // 50.5 does not.
        if (Battle::Active->Random->NextPercent() <= static_cast<float>(entry.Probability)) {
            Append(drop, entry.Item, 1);
        }
    }
    return drop;
}

}
