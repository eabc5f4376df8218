#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <string>

namespace game {

class HeroViewForUI;
class ModalWindow;
class PublicHeroInfo;
class PublicPlayerInfo;
class Text;

/// Tells the player, once, which hero of the other clan took their place on the war map.
class ClanWarLosePointUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ModalWindow> Window;
    Handle<HeroViewForUI> Hero;  ///< Optional.
    Handle<Text> Name;
    Handle<Text> Power;
    Handle<game::Text> Text;
    std::string KillerId;
    Ref<PublicHeroInfo> HeroInfo;

    void RefreshPlayerInfo(const Ref<PublicPlayerInfo>& info);
    void RefreshHero(const Ref<PublicHeroInfo>& hero);
    void Confirm();

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
};

}
