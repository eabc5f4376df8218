/*
 * Registers the marker component for reflection; it has no fields.
 */
#include "meta/campaign/loading/LoadingScreenCustomIntro.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(LoadingScreenCustomIntro, Component) {}

}
