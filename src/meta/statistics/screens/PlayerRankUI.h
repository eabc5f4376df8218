#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {

class Image;
class SceneObject;
class Slider;

}

namespace game {

class PublicPlayerInfo;
class Text;

/// A player's rank: its icon and name, and for the own player the progress toward the next rank.
class PlayerRankUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Image> Icon;
    Handle<Text> Caption;
    Handle<Text> ProgressText;    ///< Optional.
    Handle<Slider> Progress;      ///< Optional.
    Handle<SceneObject> MePanel;  ///< Optional: shown only on the own card.

    void Init(const PublicPlayerInfo& info);
};

}
