/*
 * Gathers the ways to read a number from the running battle, so that getters and value nodes share
 * one lookup and one fallback. Hero stats, named variables and context variables give 0 when what
 * they look for is absent. The arena's features and the battle variables are reached through the
 * active battle without a test, so their callers must make sure that there is one.
 */
#include "battle/behaviours/vocabulary/getters/BattleReadings.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/weapons/Weapon.h"
#include "core/values/VariablesScope.h"
#include "engine/object/Log.h"

namespace game {

float BattleReadings::HeroStatShare(HeroStatType type, float percent) {
    if (!Battle::Active || !Battle::Active->Hero) {
        return 0.0f;
    }
    // A stat of 200 at 25 percent gives 50.
    return Battle::Active->Hero->Stats->Item(type) * percent / 100.0f;
}

ActiveArenaFeatures& BattleReadings::Features() {
    return *Battle::Active->Arena->Config->Features;
}

Ref<FloatValue> BattleReadings::FindVariable(const std::string& name, const ContainerKeyCache<FloatValue>& key) {
    // The key cache belongs to the caller and is combined with the name here. A null result is
    // returned after the log, so callers must test it, as ReadVariable does.
    Ref<FloatValue> variable = Battle::Active->Get(key.Named(name));
    if (!variable) {
        Log::Error("Variable with name " + name + " not found in battle");
    }
    return variable;
}

float BattleReadings::ReadVariable(const std::string& name, const ContainerKeyCache<FloatValue>& key) {
    const Ref<FloatValue> variable = FindVariable(name, key);
    return variable ? variable->Value() : 0.0f;
}

std::vector<std::string> BattleReadings::VariableNames() {
    std::vector<std::string> names;
    // The names come from the configuration, so no active battle is needed to list them.
    for (const BattleConfig::Variable& variable : Battle::Config->Variables) {
        names.push_back(variable.Name);
    }
    return names;
}

float BattleReadings::ReadContextVariable(std::string_view name) {
    const Ref<EvaluationContext>& context = EvaluationContext::Current();
    // Neither a missing context nor a context without a scope is logged, unlike a missing battle
    // variable.
    return context && context->Scope ? context->Scope->Get<float>(name) : 0.0f;
}

int BattleReadings::CountUniqueWeapons(const Hero& hero) {
    const std::vector<Ref<Weapon>>& weapons = hero.GetWeapons();
    int count = 0;
    for (auto weapon = weapons.begin(); weapon != weapons.end(); ++weapon) {
        const auto isSameKind = [&](const Ref<Weapon>& earlier) { return earlier->Config == (*weapon)->Config; };
        // Searches just the weapons before this one, so the first of each config is counted:
        // configs A, B, A give 2.
        if (std::none_of(weapons.begin(), weapon, isSameKind)) {
            ++count;
        }
    }
    return count;
}

}
