#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/Asset.h"
#include "meta/events/CalendarLaunch.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The event calendar's groups of rows, in the order they show, each with its caption and the two colours its bars
/// take in turn.
class EventCalendarGroupsConfig final : public Asset {
public:
    struct GroupInfo {
        CalendarGroup Group = CalendarGroup::Weekly;
        std::string Caption;  ///< Key.
        Color BarColor = Color::White;
        Color BarColorAlt = Color::White;

        /// BarColor for an even launch number, BarColorAlt for an odd one.
        Color ColorForNum(std::int32_t num) const { return num % 2 == 0 ? BarColor : BarColorAlt; }
    };

    std::vector<GroupInfo> Groups;

    /// The place of the group's first entry; the number of entries when it has none.
    std::int32_t OrderOf(CalendarGroup group) const;
    /// None when the group has no entry.
    const GroupInfo* Get(CalendarGroup group) const;
    /// Every group has exactly one entry.
    static bool ValidateGroups(const std::vector<GroupInfo>& groups, std::string& message);

    /// The captions have their texts.
    void CheckContent() const;

private:
    DESCRIBED;
};

}
