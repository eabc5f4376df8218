#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A failure of the caller or of the data. The engine catches it around each callback, logs it and carries on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws an Error. Out of line, so that checks stay small where they are inlined.
[[noreturn]] void Throw(const std::string& message);

}
