#pragma once

#include "engine/object/CallStack.h"
#include "engine/object/Error.h"

namespace engine {

/// What Throw throws: an Error that remembers where it arose, as the stack is gone by the time it is caught.
class TracedError final : public Error {
public:
    TracedError(const std::string& message, const CallStack& origin) : Error(message), _origin(origin) {}

    /// For an exception of another kind, the stack of whoever caught it.
    static CallStack OriginOf(const std::exception& exception);

private:
    CallStack _origin;
};

}
