#pragma once

#include "meta/heroes/IEquipmentItemUIData.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class HeroStatsFromMeta;

/// The inventory laid out for its list: titled sections of rows, and where each item stands.
class InventoryCurrentItems final {
public:
    /// What a refresh asks of the list.
    enum class ChangeType { NoChange = 0, Reload = 1 };

    /// Where one shown item stands.
    struct EquipmentInfo {
        Ref<IEquipmentItemUIData> Item;
        int DataIndex = 0;  ///< Of its row in Cells.
        int ItemIndex = 0;  ///< In that row.
    };

    /// A title or a row of items.
    struct Cell {
        std::string Title;  ///< Already localised; empty for a row of items.
        std::string Power;
        Ref<Sprite> Icon;
        std::vector<Ref<IEquipmentItemUIData>> Items;
        bool IsEquipmentItems = false;

        bool IsTitle() const { return !Title.empty(); }
    };

    int NumberOfCellsPerRow = 4;
    std::string InventoryTitle;  ///< A text key.
    std::string OtherTitle;      ///< A text key.
    ChangeType DefaultChangeType = ChangeType::NoChange;
    std::vector<EquipmentInfo> Equipments;
    std::vector<Cell> Cells;
    std::vector<Ref<IEquipmentItemUIData>> PreviousItems;

    /// Reload when the number of items, rows or entries changed.
    ChangeType SetTo(const std::vector<Ref<IEquipmentItemUIData>>& items, const HeroStatsFromMeta& stats,
                     bool dontSplitBySections);
    /// Nothing for no items; a title cell when the title is given, then the rows.
    void AddItemsToCells(const std::vector<Ref<IEquipmentItemUIData>>& items, const std::string& titleKey,
                         const Ref<Sprite>& icon, const std::string& power, bool isEquipment);
    /// None when the item is not shown.
    const EquipmentInfo* InfoOf(const IEquipmentItemUIData* item) const;

private:
    void AddSections(const std::vector<Ref<IEquipmentItemUIData>>& items, const HeroStatsFromMeta& stats);
};

}
