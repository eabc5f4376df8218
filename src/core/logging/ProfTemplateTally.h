#pragma once

#include "engine/scene/SceneItem.h"

#include <string>

namespace game {

/// How an instance of a template came to be.
enum class ProfInstantiateKind { FromPool, Prealloc, PoolMiss, Direct };

/// Counts the instantiations of each template, to show which pools are too small.
namespace ProfTemplateTally {

struct Counts {
    int FromPool = 0;
    int Prealloc = 0;
    int PoolMiss = 0;
    int Direct = 0;

    int Created() const { return Prealloc + PoolMiss + Direct; }
};

/// Call it through PROFILED.
void Count(Handle<SceneItem> original, ProfInstantiateKind kind);
/// The name that the object had when it was first asked about; "null" for a missing one.
std::string ResolveName(Handle<SceneItem> object);
/// Appends a report of the most created templates; nothing when none was counted.
void Append(std::string& builder, int topCount);
/// Forgets the counts and keeps the names.
void Reset();

}

}
