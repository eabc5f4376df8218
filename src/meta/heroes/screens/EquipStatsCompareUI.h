#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class EquipmentItem;
class StatChangeUI;

/// The stats that a merge changes, one row each from the reference row.
class EquipStatsCompareUI final : public Component {
public:
    /// One stat with its text before and after.
    struct Row {
        Ref<engine::Sprite> Icon;
        std::string From;
        std::string To;
    };

    Handle<StatChangeUI> StatChangeRef;

    /// The reference row shows the first; copies of it under the same parent show the others and stay for the next.
    void SetTo(const std::vector<Row>& rows);
    /// The rank and the base stat of before beside those of after, for the same item.
    static std::vector<Row> RankAndBaseStat(const EquipmentItem& before, const EquipmentItem& after);

private:
    std::vector<Handle<StatChangeUI>> _rows;
};

}
