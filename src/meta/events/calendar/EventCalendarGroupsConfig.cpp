/*
 * Looks up a calendar group's place and colours in the Groups list, whose order is the order of
 * the rows on screen. The model sorts by OrderOf(), while the popup passes the result of Get() to
 * the bars. ValidateGroups() and CheckContent() check the content that these lookups depend on.
 */
#include "meta/events/calendar/EventCalendarGroupsConfig.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "presentation/localisation/TextTables.h"

namespace game {

DESCRIBE(EventCalendarGroupsConfig::GroupInfo) {
    FIELD(Group);
    FIELD(Caption);
    FIELD(BarColor);
    FIELD(BarColorAlt);
}

DESCRIBE(EventCalendarGroupsConfig, Asset) {
    FIELD(Groups);
}

namespace {

// ValidateGroups() checks just the groups listed here, so a new CalendarGroup value has to be
// added by hand.
constexpr CalendarGroup AllGroups[] = {CalendarGroup::Weekly,  CalendarGroup::Cascade, CalendarGroup::Roulette,
                                       CalendarGroup::Friends, CalendarGroup::Pvp,     CalendarGroup::Seasonal,
                                       CalendarGroup::Mini};

}

std::int32_t EventCalendarGroupsConfig::OrderOf(CalendarGroup group) const {
    for (std::size_t index = 0; index < Groups.size(); ++index) {
        if (Groups[index].Group == group) {
            return static_cast<std::int32_t>(index);
        }
    }
    // One past the last valid place, so rows of an unlisted group sort after all the listed ones.
    return static_cast<std::int32_t>(Groups.size());
}

const EventCalendarGroupsConfig::GroupInfo* EventCalendarGroupsConfig::Get(CalendarGroup group) const {
    for (const GroupInfo& info : Groups) {
        if (info.Group == group) {
            // Points into Groups, so it must not be kept across a change to that list.
            return &info;
        }
    }
    return nullptr;
}

bool EventCalendarGroupsConfig::ValidateGroups(const std::vector<GroupInfo>& groups, std::string& message) {
    // Stops at the first group that is missing or repeated; message is left untouched when all
    // pass.
    for (CalendarGroup group : AllGroups) {
        int count = 0;
        for (const GroupInfo& info : groups) {
            count += info.Group == group ? 1 : 0;
        }
        if (count == 0) {
            message = engine::Format("Группа {0} не заведена — строки этой группы окажутся в конце без цвета.",
                                     engine::EnumName(group));
            return false;
        }
        if (count > 1) {
            message = engine::Format("Группа {0} задана {1} раза.", engine::EnumName(group), count);
            return false;
        }
    }
    return true;
}

void EventCalendarGroupsConfig::CheckContent() const {
    for (const GroupInfo& info : Groups) {
        // An empty caption is allowed and needs no text.
        if (!info.Caption.empty()) {
            TextTables::RequireKey(info.Caption);
        }
    }
}

}
