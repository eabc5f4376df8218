#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/reflect/TypeInfo.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusRank.h"

#include <functional>
#include <map>
#include <span>
#include <vector>

namespace game {

class IVirusLabTaggedFocusSource;
class Unit;
class VirusLabBattle;
class VirusLabFocusTarget;
class VirusLabQuestItemConfig;
class VirusLabTagConfig;

/// The lab's tagged focus sources, and the rules that pick where to send the hero: the nearest source of a tag, and
/// the best place to get a quest item. The scene's controller holds one and answers its focus questions through it.
class VirusLabFocusSources final {
public:
    using Filter = std::function<bool(const IVirusLabTaggedFocusSource&)>;
    using UnitFilter = std::function<bool(const Unit&)>;

    std::map<const VirusLabTagConfig*, std::vector<Handle<IVirusLabTaggedFocusSource>>> FocusSourcesByTag;

    /// Every tagged source under the level, inactive ones included, then the hero's anchors.
    void Init(VirusLabBattle& battle);
    void Clear();
    /// Listed once under each set tag, twice for a tag carried twice.
    void AddFocusSource(const Handle<IVirusLabTaggedFocusSource>& source);
    bool HasFocusSource(const VirusLabTagConfig* tag) const;

    /// The source of the tag nearest the hero; ties keep the earlier source. The filter, when given, keeps one kind.
    bool TryGetFocusTarget(const VirusLabTagConfig* tag, Vector2 heroPosition, VirusLabFocusTarget& target,
                           const Filter& filter = {}) const;
    /// A drop on the ground, a carrier, or a respawning point that will carry it again.
    static bool TryGetQuestItemFocus(VirusLabBattle& battle, const VirusLabQuestItemConfig& item,
                                     VirusLabFocusTarget& target);
    /// Reachable on foot first, then the weaker enemy, then the nearer.
    static VirusLabFocusRank GetFocusRank(VirusLabBattle& battle, Vector2 position, Vector2 heroPosition,
                                          float enemyHealth);
    /// Strictly nearest; none for an empty list.
    static Handle<Unit> GetNearestUnit(std::span<const Handle<Unit>> units, Vector2 position,
                                       const UnitFilter& filter = {});
};

}
