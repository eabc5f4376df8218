#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>

namespace engine {

class Image;

}

namespace game {

class PublicPlayerInfo;
struct ClanInfo;

/// A clan's emblem: the symbol, background and frame that its icon number picks from the clan configuration, one of
/// the ready-made logos, or the no-clan picture.
class ClanIconUI final : public BehaviourWithPlayerProfile {
public:
    Handle<engine::Image> Background;
    Handle<engine::Image> Frame;
    Handle<engine::Image> Icon;
    Handle<SceneObject> Selected;  ///< Optional: the picker marks its chosen entry with it.

    /// Negative: no clan; below 100,000,000 a layered emblem; from there a custom logo.
    void Init(std::int32_t icon);
    /// None draws the no-clan picture; an existing clan's negative icon draws as 0.
    void Init(const ClanInfo* info);
    /// The clan on a player's card; a card without a clan draws the no-clan picture.
    void Init(const PublicPlayerInfo& card);

    /// The icon number that a clan record shows: none is -1, a negative icon of a clan is 0.
    static std::int32_t IconOf(const ClanInfo* info);
};

}
