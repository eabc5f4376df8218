#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {
class Image;
class Label;
}

namespace game {

/// The head of the result screen of a story level: the character who closes the level's lore task, with its words.
/// It stays hidden for every other battle.
class BattleCompletedHeaderUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> LorePanel;
    Handle<Image> CharacterIcon;
    Handle<Label> CharacterName;
    Handle<Label> CharacterText;

    /// Shows the lore task of that campaign level, when the active battle is a main battle of a lore or boss level.
    void Init(int level);
};

}
