#pragma once

#include "meta/profile/ProfileComponentBase.h"
#include "meta/shouts/HeroShoutMoment.h"
#include "meta/shouts/HeroShoutsConfig.h"

namespace game {

class HeroSingleShoutConfig;

/// The hero's shouts: keeps the moment that just happened and picks a shout for it at the campaign level.
class HeroShoutsComponent final : public ProfileComponentWithConfig<HeroShoutsConfig> {
public:
    HeroShoutMoment CurrentMoment = HeroShoutMoment::Other;

    /// Sorts the shouts' weights while the game loads, so that the first shout of a battle allocates no table.
    void GameStart() override;
    void SetMoment(HeroShoutMoment moment) { CurrentMoment = moment; }
    void MarkMomentShown() { CurrentMoment = HeroShoutMoment::Other; }
    /// None when nothing fits, or the draw says nothing.
    Ref<HeroSingleShoutConfig> GetRandomShout();
};

}
