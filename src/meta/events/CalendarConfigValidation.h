#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace game {

class FeatureConfig;

/// The inspector's checks of a configuration that puts bars into the event calendar: a bar needs a caption, a
/// tooltip and an icon. Each passes for a configuration that does not show in the calendar.
class CalendarConfigValidation final {
public:
    static bool ValidateCaption(bool showInCalendar, const std::string& caption, std::string& message);
    static bool ValidateTooltip(bool showInCalendar, const std::string& tooltip, std::string& message);
    /// The feature's icon stands in for a missing CalendarIcon.
    static bool ValidateIcon(bool showInCalendar, const Ref<Sprite>& icon, const FeatureConfig* feature,
                             std::string& message);
};

}
