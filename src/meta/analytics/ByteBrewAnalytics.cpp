/*
 * Describes the silent service as a component without fields.
 */
#include "meta/analytics/ByteBrewAnalytics.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ByteBrewAnalytics, Component, IAnalyticService) {}

}
