#pragma once

#include <array>
#include <string>

namespace engine {

/// The calls that led to one moment. Taking it is cheap: the functions are named only when it is turned into text.
class CallStack {
public:
    static constexpr int MaxCalls = 32;

    /// The stack of the caller.
    static CallStack Here();

    /// A function a line, innermost first, without those that only throw, log or dereference. One that is private to
    /// its file has no name at run time and is given as an offset for llvm-symbolizer.
    std::string ToText(int maxLines = MaxCalls) const;

private:
    std::array<void*, MaxCalls> _calls = {};
    int _count = 0;
};

}
