#pragma once

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/fixture/BattleTest.h"
#include "battle/units/unit/HeroStats.h"
#include "core/random/IRandom.h"

namespace game {

/// A running battle, and kinds that tests can name in JSON: the actions "NoteA" and "NoteB" append their letter to
/// Trace; the executor NotePosition appends "x" and keeps where it ran.
class VocabularyTest : public BattleTest {
public:
    static inline std::string Trace;
    static inline Handle<Unit> NotedUnit;
    static inline Vector2 NotedPosition;

protected:
    VocabularyTest();

    /// The JSON of a kind with these fields: `Kind("UnitActions::Repeat", R"("Count": 2)")`.
    static std::string Kind(std::string_view name, std::string_view fields = {});
    /// Applies one of the UnitActions on the hero's behalf.
    static void Apply(std::string_view name, std::string_view fields, Unit& unit);
    /// Applies one of the HeroActions to the hero.
    static void ApplyToHero(std::string_view name, std::string_view fields = {});
    static bool IsMet(std::string_view name, std::string_view fields, Unit& unit);
    static float Stat(HeroStatType type);
    /// What was noted since the last call.
    static std::string TakeTrace();
};

}
