#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The name of an animator's state or parameter, as cheap to compare as a number. Any text converts to one, at the
/// price of a hash look-up: keep it in a constant or a field where it is used every step.
class AnimatorId {
public:
    AnimatorId() : AnimatorId(std::string_view()) {}
    AnimatorId(std::string_view name);
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}

    const std::string& Name() const { return *_name; }
    bool operator==(const AnimatorId&) const = default;

private:
    const std::string* _name;  ///< In a table that lives as long as the process.
};

}
