/*
 * Interns names, so that equal texts share one string and ids compare by its address.
 */
#include "engine/animation/AnimatorId.h"

#include <unordered_set>

namespace engine {
namespace {

struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

const std::string& Intern(std::string_view name) {
    // Entries are never erased, and rehashing an unordered_set does not move its elements, so the
    // addresses stay valid.
    static std::unordered_set<std::string, NameHash, std::equal_to<>> names;
    const auto found = names.find(name);
    return found != names.end() ? *found : *names.emplace(name).first;
}

}

AnimatorId::AnimatorId(std::string_view name) : _name(&Intern(name)) {}

}
