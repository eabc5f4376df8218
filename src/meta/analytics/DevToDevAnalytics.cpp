/*
 * Describes this component and its service interface to reflection; nothing more.
 */
#include "meta/analytics/DevToDevAnalytics.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(DevToDevAnalytics, Component, IAnalyticService) {}

}
