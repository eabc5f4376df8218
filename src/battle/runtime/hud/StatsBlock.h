#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
}

namespace game {

class SingleStat;
class SingleStatWithProgress;

/// A block of the statistics panel: a header, a total, and a bar for each figure. It is built once, when it is created.
class StatsBlock final : public Component {
public:
    enum class StatBlockDataType { Float, Integer };

    struct StatConfig {
        std::string Name;  ///< A field of BattleStatistics.
        Ref<Sprite> Icon;  ///< Optional.
    };

    bool IsWeaponStats = false;  ///< Lists the hero's weapons instead of Stats.
    bool IsUtilsStats = false;   ///< Lists its utility units instead.
    Handle<Label> Header;        ///< A direct child.
    Handle<SingleStat> StatTemplate;
    Handle<SingleStatWithProgress> StatWithProgressTemplate;
    Ref<Sprite> TotalIcon;  ///< Optional.
    std::string TotalName;  ///< Text keys, this and the next.
    std::string Name;
    StatBlockDataType DataType = StatBlockDataType::Float;
    std::vector<StatConfig> Stats;  ///< Those of another data type are skipped.

    void InitHeader();
    /// Leaves only the header.
    void ClearBlock();

private:
    /// The damage of one weapon or unit.
    struct Source {
        std::string Name;
        float Damage = 0.0f;
        Ref<Sprite> Icon;
    };

    void WhenCreated() override;

    void InitializeFromList();
    void InitializeWeaponStats();
    void InitializeUtilsStats();
    template <class Number>
    void AddFieldRows();
    void AddSourceRows(const std::vector<Source>& sources, float total);
};

}
