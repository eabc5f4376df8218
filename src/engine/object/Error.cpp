/*
 * Throws errors that carry the call stack of the moment they were raised.
 */
#include "engine/object/Error.h"

#include "engine/object/TracedError.h"

namespace engine {

void Throw(const std::string& message) {
    throw TracedError(message, CallStack::Here());
}

}
