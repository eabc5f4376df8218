/*
 * Checks the calendar texts and icon of a configuration, each check returning true when it passes.
 * On failure it returns false and puts an explanation into message; on success message keeps what
 * it held.
 */
#include "meta/events/CalendarConfigValidation.h"

#include "meta/gates/FeatureConfig.h"

namespace game {

bool CalendarConfigValidation::ValidateCaption(bool showInCalendar, const std::string& caption, std::string& message) {
    if (!showInCalendar || !caption.empty()) {
        return true;
    }
    message = "Строка календаря останется без названия — подпись обязательна.";
    return false;
}

bool CalendarConfigValidation::ValidateTooltip(bool showInCalendar, const std::string& tooltip, std::string& message) {
    if (!showInCalendar || !tooltip.empty()) {
        return true;
    }
    message = "Показывается в календаре — тултип обязателен.";
    return false;
}

bool CalendarConfigValidation::ValidateIcon(bool showInCalendar, const Ref<Sprite>& icon, const FeatureConfig* feature,
                                            std::string& message) {
    if (!showInCalendar || icon) {
        return true;
    }
    // Each link is tested in turn, as the feature, its icon holder or the sprite itself may be
    // missing.
    if (feature && feature->Icon && feature->Icon->GetIcon()) {
        return true;
    }
    message = "Ни CalendarIcon, ни иконки фичи — бар останется без иконки.";
    return false;
}

}
