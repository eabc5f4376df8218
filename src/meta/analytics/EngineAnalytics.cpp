/*
 * Describes this component and its service interface to reflection; nothing more.
 */
#include "meta/analytics/EngineAnalytics.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(EngineAnalytics, Component, IAnalyticService) {}

}
