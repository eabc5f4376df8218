/*
 * Finds the stack to report for an exception: the stored one for a TracedError, otherwise the
 * current one.
 */
#include "engine/object/TracedError.h"

namespace engine {

CallStack TracedError::OriginOf(const std::exception& exception) {
    const auto* traced = dynamic_cast<const TracedError*>(&exception);
    return traced ? traced->_origin : CallStack::Here();
}

}
