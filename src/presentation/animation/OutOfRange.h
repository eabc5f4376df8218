#pragma once

#include <string>

namespace game {

/// For a field or an argument that holds a number outside its enumeration.
[[noreturn]] void ThrowOutOfRange(const std::string& name);

}
