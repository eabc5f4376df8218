#include "meta/campaign/bridge/ModeBattles.h"

#include <map>

namespace game::ModeBattles {

namespace {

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
    HeroSetUps()[type] = setUp;
    return true;
}

bool RegisterHeroDeath(BattleType type, HeroDeath onDeath) {
    HeroDeaths()[type] = onDeath;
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
