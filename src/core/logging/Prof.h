#pragma once

#include "engine/reflect/TypeInfo.h"

#include <unordered_map>

// The build switch PROFILE_EXT is off in the shipped game. Wrap the recording calls (Section, End, the counters,
// CountMiss, ProfTemplateTally::Count) in PROFILED, which then does not even evaluate their arguments.

#ifdef PROFILE_EXT
#define PROFILED(...) (__VA_ARGS__)
#else
#define PROFILED(...) (false ? (__VA_ARGS__) : void())
#endif

namespace game {

/// Names a profiled step. The name must outlive the mark: a literal, usually.
struct ProfMark {
    std::string_view Name;
};

/// Names a profiled quantity.
struct ProfIntCounter {
    std::string_view Name;
};

/// One mark for each type of object, named by a prefix and the type.
class ProfTypedMarkers {
public:
    explicit ProfTypedMarkers(std::string prefix) : _prefix(std::move(prefix)) {}

    /// Valid as long as this cache.
    ProfMark Get(const TypeInfo& type);
    /// The simple name, after that of the enclosing scope if there is one: "UnitActions.List".
    static std::string Name(const TypeInfo& type);

private:
    std::string _prefix;
    std::unordered_map<std::string, std::string> _cache;
};

/// Marks the battle's hot steps for a profiler. None is attached, so scopes and counters cost and record nothing.
namespace Prof {

/// A profiled stretch of code.
struct [[maybe_unused]] Scope {
    Scope() = default;
    explicit Scope(ProfMark) {}

    void Section(ProfMark) const {}
    void Dispose() const {}
};

inline ProfMark Current;
inline bool HasCurrent = false;

inline Scope Start(ProfMark) {
    return {};
}

inline Scope Start(ProfTypedMarkers&, const Object&) {
    return {};
}

void Section(ProfMark mark);
void End();
inline void IncCounter(ProfIntCounter) {}
inline void DecCounter(ProfIntCounter) {}
inline void SetCounter(ProfIntCounter, int) {}
inline void RotateLog(std::string_view) {}

}

/// Counts how often a pool had to make an instance.
namespace ProfCountersPool {

inline constexpr ProfIntCounter PoolMisses{"Battle.PoolMiss.PerFrame"};
inline int MissAccum = 0;

void CountMiss();
/// The misses since the last take.
int TakeMisses();

}

}
