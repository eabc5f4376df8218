#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class PublicHeroInfo;
class ShelterHeroUI;

/// The walking heroes of one shelter floor. Views keep their heroes across refreshes where they can; views no longer
/// needed are hidden for later reuse, and new ones are made from the hidden template.
class ShelterHeroesInFloorUI final : public BehaviourWithPlayerProfile {
public:
    Handle<ShelterHeroUI> HeroRef;
    std::vector<Handle<ShelterHeroUI>> Heroes;

    /// Assigns the heroes to views and answers the views in use: the kept ones first, then the new ones.
    std::vector<Handle<ShelterHeroUI>> Init(std::vector<Ref<PublicHeroInfo>> heroes);
    /// Whether no shown hero walks to within the distance of x.
    bool CheckFreeSpace(float x, float distance) const;

private:
    void Show(const Handle<ShelterHeroUI>& view, const Ref<PublicHeroInfo>& hero);
    Handle<ShelterHeroUI> TakeHiddenView(size_t& position);
};

}
