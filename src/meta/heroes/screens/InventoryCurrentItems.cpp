/*
 * Turns a flat item list into the cells of a scrolling list: an optional title cell for each
 * section, then rows of at most NumberOfCellsPerRow items in the order given. SetTo rebuilds Cells
 * and Equipments together, so each entry of Equipments holds a valid index into Cells. The result
 * tells the caller whether to reload the list or only refresh what is on screen.
 */
#include "meta/heroes/screens/InventoryCurrentItems.h"

#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(InventoryCurrentItems) {
    FIELD(NumberOfCellsPerRow);
    FIELD(InventoryTitle);
    FIELD(OtherTitle);
    FIELD(DefaultChangeType);
}

DESCRIBE_ENUM(InventoryCurrentItems::ChangeType, NoChange, Reload);

namespace {

using Items = std::vector<Ref<IEquipmentItemUIData>>;

// Null when the configuration or its equipment part is absent, so a section can still be laid out
// without its icon.
Ref<Sprite> StatIcon(HeroStatType type) {
    const Ref<GameConfig>& config = Game::Config();
    if (!config || !config->Equipments) {
        return nullptr;
    }
    return config->Equipments->GetBaseStat(type).Icon;
}

// Goes by the runtime type, since resources share the same interface and also report a class.
bool IsEquipment(const IEquipmentItemUIData& item) {
    return dynamic_cast<const EquipmentItem*>(&item) != nullptr;
}

}

InventoryCurrentItems::ChangeType InventoryCurrentItems::SetTo(const Items& items, const HeroStatsFromMeta& stats,
                                                               bool dontSplitBySections) {
    ChangeType change = DefaultChangeType;
    // Only the sizes are compared, and PreviousItems is stored only when they differ, so its
    // contents may be older than the items now shown.
    if (items.size() != PreviousItems.size()) {
        PreviousItems = items;
        change = ChangeType::Reload;
    }
    // The old counts must be read before the clear, because the rebuild fills the same two
    // vectors.
    const size_t equipmentsBefore = Equipments.size();
    const size_t cellsBefore = Cells.size();
    Equipments.clear();
    Cells.clear();
    if (dontSplitBySections) {
        // In a single section the title carries the total power, and the rows count as equipment
        // even where they hold resources.
        AddItemsToCells(items, InventoryTitle, nullptr, HeorStatsStringExtensions::ToPowerString(stats.Power), true);
    } else {
        AddSections(items, stats);
    }
    const bool same = Equipments.size() == equipmentsBefore && Cells.size() == cellsBefore;
    return same ? change : ChangeType::Reload;
}

void InventoryCurrentItems::AddSections(const Items& items, const HeroStatsFromMeta& stats) {
    Items other;
    Items weapons;
    Items helmetAndChest;
    Items bootsAndGloves;
    for (const Ref<IEquipmentItemUIData>& item : items) {
        const EquipmentClass type = item->Class();
        // This test comes first, so an item that is not an EquipmentItem lands in the last section
        // whatever class it reports.
        if (!IsEquipment(*item)) {
            other.push_back(item);
        } else if (type == EquipmentClass::MeleeWeapon || type == EquipmentClass::RangedWeapon) {
            weapons.push_back(item);
        } else if (type == EquipmentClass::Helmet || type == EquipmentClass::Chest) {
            helmetAndChest.push_back(item);
        } else {
            // Equipment of any class not named above ends here, so a newly added class needs its
            // own branch to appear elsewhere.
            bootsAndGloves.push_back(item);
        }
    }
    // The order of these four calls is the order of the sections in the list.
    AddItemsToCells(weapons, "equip_ui.category.weapons", StatIcon(HeroStatType::Attack),
                    StringExtensions::ToCurrenyString(stats.AtkFromSlots + stats.AtkFromInventar), true);
    AddItemsToCells(helmetAndChest, "equip_ui.category.helmet_and_chest", StatIcon(HeroStatType::Health),
                    StringExtensions::ToCurrenyString(stats.HPFromSlots + stats.HPFromInventar), true);
    AddItemsToCells(bootsAndGloves, "equip_ui.category.boots_and_gloves", StatIcon(HeroStatType::Defence),
                    StringExtensions::ToCurrenyString(stats.DefFromSlots + stats.DefFromInventar), true);
    AddItemsToCells(other, OtherTitle, nullptr, {}, false);
}

void InventoryCurrentItems::AddItemsToCells(const Items& items, const std::string& titleKey, const Ref<Sprite>& icon,
                                            const std::string& power, bool isEquipment) {
    if (items.empty()) {
        return;
    }
    if (!titleKey.empty()) {
        Cells.push_back({.Title = Localized(titleKey), .Power = power, .Icon = icon});
    }
    // A count of zero would never advance start and the loop would not end, so anything below 1 is
    // raised to 1.
    const size_t perRow = static_cast<size_t>(std::max(1, NumberOfCellsPerRow));
    for (size_t start = 0; start < items.size(); start += perRow) {
        // With 4 a row, 10 items give rows of 4, 4 and 2; the last item has index 9 and start 8,
        // so its ItemIndex is 1.
        const size_t end = std::min(items.size(), start + perRow);
        Cell row{.Items = Items(items.begin() + static_cast<std::ptrdiff_t>(start),
                                items.begin() + static_cast<std::ptrdiff_t>(end)),
                 .IsEquipmentItems = isEquipment};
        // Read before the row is pushed, so it is the index the row is about to get, with titles
        // and earlier sections counted.
        const int dataIndex = static_cast<int>(Cells.size());
        for (size_t index = start; index < end; ++index) {
            Equipments.push_back({items[index], dataIndex, static_cast<int>(index - start)});
        }
        Cells.push_back(std::move(row));
    }
}

// Matches the object itself, not an equal item. The pointer leads into Equipments, so it must not
// be kept across the next SetTo.
const InventoryCurrentItems::EquipmentInfo* InventoryCurrentItems::InfoOf(const IEquipmentItemUIData* item) const {
    for (const EquipmentInfo& info : Equipments) {
        if (info.Item.Get() == item) {
            return &info;
        }
    }
    return nullptr;
}

}
