#pragma once

#include "engine/object/Object.h"

namespace game {

class MainLevelGeneratorComponent;

/// The handler of the "BattleConfig" asset as the campaign's levels ask it before the game has loaded: it plays the
/// catalogue's levels without a profile. The start-up layer's level run implements it.
class IMainChainRun : public virtual Object {
public:
    /// The level it plays, counted from 1; the same as the battle's IMetaHandler::MainChainLevel.
    virtual int MainChainLevel() = 0;
    /// As far as the level map goes when the catalogue generates its levels.
    virtual int LevelCount() const = 0;
    /// The catalogue's levels, read without a profile.
    virtual MainLevelGeneratorComponent& Generator() const = 0;
    /// Leaves the battle in progress and loads that level.
    virtual void Play(int level) = 0;
};

}
