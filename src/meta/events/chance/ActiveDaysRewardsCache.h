#pragma once

#include "meta/rewards/IReward.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

/// Fills the empty slots of a configured list once a day: the first empty slot gets the equipment reward of the
/// player's active days, every later one the hero reward of them. The filled list is kept and handed out again until
/// the day changes, and never changes while the event's screen is open, even across midnight. Owned by the event
/// component that made it; not saved.
template <class Slot>
class ActiveDaysRewardsCache {
public:
    std::vector<Slot> Source;
    std::vector<Ref<IReward>> Equip;  ///< By active days, wrapped round the list.
    std::vector<Ref<IReward>> Hero;   ///< By active days, wrapped round the list.
    std::optional<std::vector<Slot>> Cached;
    std::int32_t Day = 0;  ///< The day of year that Cached was filled for.

    ActiveDaysRewardsCache(std::vector<Slot> source, std::vector<Ref<IReward>> equip, std::vector<Ref<IReward>> hero)
        : Source(std::move(source)), Equip(std::move(equip)), Hero(std::move(hero)) {}

    /// The list to show and draw from on that day of year, for that count of active days.
    const std::vector<Slot>& Get(std::int32_t dayOfYear, std::int32_t activeDays, bool visible) {
        if (Cached && (visible || dayOfYear == Day)) {
            return *Cached;
        }
        Day = dayOfYear;
        Cached = Source;
        const Ref<IReward> equip = PickByDays(Equip, activeDays);
        const Ref<IReward> hero = PickByDays(Hero, activeDays);
        bool firstEmpty = true;
        for (Slot& slot : *Cached) {
            if (slot.GetReward()) {
                continue;
            }
            slot = slot.WithReward(firstEmpty ? equip : hero);
            firstEmpty = false;
        }
        return *Cached;
    }

    /// The element at the count wrapped into the list; a negative count counts back from the end. None for an empty
    /// list.
    static Ref<IReward> PickByDays(const std::vector<Ref<IReward>>& list, std::int32_t activeDays) {
        if (list.empty()) {
            return nullptr;
        }
        const auto count = static_cast<std::int32_t>(list.size());
        std::int32_t index = activeDays % count;
        if (index < 0) {
            index += count;
        }
        return list[static_cast<std::size_t>(index)];
    }
};

}
