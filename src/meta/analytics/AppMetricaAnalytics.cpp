/*
 * Describes the component and its service interface, with no fields.
 */
#include "meta/analytics/AppMetricaAnalytics.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(AppMetricaAnalytics, Component, IAnalyticService) {}

}
