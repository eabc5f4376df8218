/*
 * Names the energy configuration's fields to the engine's reflection, and rejects numbers out of
 * range with an error.
 */
#include "meta/energy/EnergyConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(EnergyConfig::Pack) {
    FIELD(Amount);
    FIELD(GemsPrice);
    FIELD(ByAds);
    FIELD(Chances);
}

DESCRIBE(EnergyConfig, Asset) {
    FIELD(BuyPopup);
    FIELD(MaxEnergyBase);
    FIELD(RestorationPeriod);
    FIELD(LevelEnergyPrice);
    FIELD(Packs);
}

void EnergyConfig::CheckContent() const {
    if (MaxEnergyBase < 1) {
        Throw("An energy cap below 1 would never let a level start");
    }
    if (RestorationPeriod < 0) {
        Throw("A negative restoration period");
    }
    // A zero price or zero chances pass, while a zero amount does not; an empty list of packs
    // passes too.
    for (const Pack& pack : Packs) {
        if (pack.Amount < 1 || pack.GemsPrice < 0 || pack.Chances < 0) {
            Throw("An energy pack needs an amount, and no negative price or chances");
        }
    }
}

}
