/*
 * Records bare return addresses and finds the functions' names only when text is wanted. ToText
 * gets each name through NameAt, which remembers earlier look-ups, and leaves out the functions
 * that belong to the reporting itself.
 */
#include "engine/object/CallStack.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

namespace engine {
namespace {

// Compared with the start of the demangled name, so "engine::Ref<" covers the members of every
// Ref.
constexpr std::string_view UninformativeNames[] = {
    "engine::CallStack::", "engine::TracedError::", "engine::Throw", "engine::Log::",
    "engine::Handle<",     "engine::Ref<",          "__interceptor", "___interceptor",
};

// A name that is not mangled, such as main, gives null and is used as it stands. The buffer comes
// from malloc, and free accepts null.
std::string Demangled(const char* symbol) {
    char* demangled = abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : symbol;
    std::free(demangled);
    return name;
}

std::string LookUp(const void* returnAddress) {
    // After a call that never returns, the return address already lies in the next function.
    const char* call = static_cast<const char*>(returnAddress) - 1;
    Dl_info place = {};
    if (dladdr(call, &place) == 0) {
        return "?";
    }
    if (!place.dli_sname) {
        // The offset counts from where the file is loaded: a call at 0x5234 in a file loaded at
        // 0x5000 gives +0x234.
        return fmt::format("{}+{:#x}", place.dli_fname, call - static_cast<const char*>(place.dli_fbase));
    }
    return Demangled(place.dli_sname);
}

/// A look-up searches every symbol of the program, and one fault may be logged in every frame.
const std::string& NameAt(const void* returnAddress) {
    // Never destroyed, so a stack can still be named while statics are destroyed at exit.
    // References to its values survive later insertions.
    static auto& names = *new std::unordered_map<const void*, std::string>;
    const auto [entry, isNew] = names.try_emplace(returnAddress);
    if (isNew) {
        entry->second = LookUp(returnAddress);
    }
    return entry->second;
}

bool IsInformative(std::string_view name) {
    return std::ranges::none_of(UninformativeNames, [&](std::string_view start) { return name.starts_with(start); });
}

}

CallStack CallStack::Here() {
    CallStack stack;
    stack._count = backtrace(stack._calls.data(), MaxCalls);
    return stack;
}

std::string CallStack::ToText(int maxLines) const {
    std::string text;
    // Only lines written use up maxLines; functions left out do not.
    for (int index = 0; index < _count && maxLines > 0; ++index) {
        const std::string& name = NameAt(_calls[index]);
        if (IsInformative(name)) {
            text += "    at " + name + "\n";
            --maxLines;
        }
    }
    return text;
}

}
