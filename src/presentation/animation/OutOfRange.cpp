/*
 * Builds the error text from the name of the offending field or argument and throws it.
 */
#include "presentation/animation/OutOfRange.h"

#include "engine/object/Error.h"

namespace game {

void ThrowOutOfRange(const std::string& name) {
    engine::Throw("Argument out of range: " + name);
}

}
