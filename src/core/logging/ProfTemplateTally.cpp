/*
 * Counts instantiations by template name and writes them out as a sorted text report. Count files
 * each one under the name from ResolveName, Append reads the totals without changing them, and
 * Reset clears them for the next period. Templates that share a name share one entry.
 */
#include "core/logging/ProfTemplateTally.h"

#include "engine/format/Format.h"
#include "engine/object/Statics.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace game::ProfTemplateTally {
namespace {

std::map<std::string, Counts> tally;
std::unordered_map<Handle<SceneItem>, std::string> namesById;

ON_RESET {
    tally.clear();
    namesById.clear();
}

}

void Count(Handle<SceneItem> original, ProfInstantiateKind kind) {
    // The first use of a name creates its entry with all counts at zero.
    Counts& counts = tally[ResolveName(original)];
    switch (kind) {
    case ProfInstantiateKind::FromPool:
        ++counts.FromPool;
        break;
    case ProfInstantiateKind::Prealloc:
        ++counts.Prealloc;
        break;
    case ProfInstantiateKind::PoolMiss:
        ++counts.PoolMiss;
        break;
    case ProfInstantiateKind::Direct:
        ++counts.Direct;
        break;
    }
}

std::string ResolveName(Handle<SceneItem> object) {
    return object ? namesById.try_emplace(object, object->GetSceneObject().Name()).first->second : "null";
}

void Append(std::string& builder, int topCount) {
    if (tally.empty()) {
        return;
    }
    std::vector<std::pair<std::string, Counts>> sorted(tally.begin(), tally.end());
    // Created leaves out FromPool, so a template with 500 from the pool and 2 misses ranks below
    // one with 3 direct.
    std::ranges::sort(sorted, std::greater{}, [](const auto& entry) { return entry.second.Created(); });
    // With 12 templates, a topCount of 10 leaves 2 for the closing line; a negative one shows
    // none.
    const auto shown = std::clamp<std::ptrdiff_t>(topCount, 0, std::ssize(sorted));
    builder += "Instantiations by template (pool / prealloc / miss / direct):\n";
    for (const auto& [name, counts] : std::span(sorted).first(shown)) {
        builder += Format("{0}: pool {1} / prealloc {2} / miss {3} / direct {4}\n", name, counts.FromPool,
                          counts.Prealloc, counts.PoolMiss, counts.Direct);
    }
    if (shown < std::ssize(sorted)) {
        builder += Format("... ещё {0} префабов\n", std::ssize(sorted) - shown);
    }
}

void Reset() {
    tally.clear();
}

}
