#include "meta/campaign/bridge/ModeBattles.h"

#include "engine/object/Error.h"
#include "engine/reflect/EnumInfo.h"

#include <map>
#include <string>

namespace game::ModeBattles {

namespace {

/// A battle type has one mode that takes it over: a second claim would silently replace the first.
template <class Function>
void Claim(std::map<BattleType, Function>& claims, BattleType type, Function function, const char* what) {
    if (!claims.emplace(type, function).second) {
        Throw(std::string("A mode already registered the ") + what + " of the battle type " + EnumName(type));
    }
}

// Filled while the program starts, before any battle, and never changed after.

std::map<BattleType, SetUpHero>& HeroSetUps() {
    static std::map<BattleType, SetUpHero> setUps;
    return setUps;
}

std::map<BattleType, HeroDeath>& HeroDeaths() {
    static std::map<BattleType, HeroDeath> deaths;
    return deaths;
}

}

bool RegisterHeroSetUp(BattleType type, SetUpHero setUp) {
    Claim(HeroSetUps(), type, setUp, "hero set-up");
    return true;
}

bool RegisterHeroDeath(BattleType type, HeroDeath onDeath) {
    Claim(HeroDeaths(), type, onDeath, "hero death");
    return true;
}

bool TrySetUpHero(BattleType type, Hero& hero) {
    const auto found = HeroSetUps().find(type);
    return found != HeroSetUps().end() && found->second(hero);
}

bool TryHandleHeroDeath(BattleType type) {
    const auto found = HeroDeaths().find(type);
    if (found == HeroDeaths().end()) {
        return false;
    }
    found->second();
    return true;
}

}
