/*
 * Turns pairs of before and after texts into rows on screen. SetTo keeps a pool that starts with
 * the reference row and only grows, reusing rows between calls, while RankAndBaseStat builds two
 * rows, rank first, for callers to show or extend.
 */
#include "meta/heroes/screens/EquipStatsCompareUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/screens/StatChangeUI.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"

namespace game {

DESCRIBE(EquipStatsCompareUI, Component) {
    FIELD(StatChangeRef);
}

void EquipStatsCompareUI::SetTo(const std::vector<Row>& rows) {
    SetActive(!rows.empty());
    if (_rows.empty()) {
        _rows.push_back(StatChangeRef);
    }
    while (_rows.size() < rows.size()) {
        _rows.push_back(Instantiate(StatChangeRef, StatChangeRef->GetTransform().Parent()));
    }
    // Walks the whole pool, not just the new rows, so leftovers are hidden: after 3 rows, a call
    // with 2 switches off the third.
    for (size_t index = 0; index < _rows.size(); ++index) {
        const bool shown = index < rows.size();
        _rows[index]->SetActive(shown);
        if (shown) {
            _rows[index]->SetTo(rows[index].Icon, rows[index].From, rows[index].To);
        }
    }
}

std::vector<EquipStatsCompareUI::Row> EquipStatsCompareUI::RankAndBaseStat(const EquipmentItem& before,
                                                                           const EquipmentItem& after) {
    const Ref<GameConfig>& game = Game::Config();
    // The config of the item after the change serves both sides, so before contributes nothing but
    // its rank.
    const Ref<EquipmentItemConfig>& config = after.Config();
    // No catalogue to read from gives no rows, which makes SetTo hide the whole view.
    if (!game || !game->Equipments || !config) {
        return {};
    }
    const EquipmentsConfig& catalogue = *game->Equipments;
    const EquipmentsConfig::BaseStat& stat = catalogue.GetBaseStat(catalogue.BaseStatType(config->Class));
    std::vector<Row> rows;
    rows.push_back({.Icon = catalogue.RarityRankIcon(config->Rarity),
                    .From = Format("+{0}", before.Rank),
                    .To = Format("+{0}", after.Rank)});
    rows.push_back({.Icon = stat.Icon,
                    .From = StringExtensions::ToCurrenyString(config->GetBaseStatValue(catalogue, before.Rank)),
                    .To = StringExtensions::ToCurrenyString(config->GetBaseStatValue(catalogue, after.Rank))});
    return rows;
}

}
