#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {

class Image;

}

namespace game {

class ItemIconUI;
class Text;

/// The lore task panel of the order board's window: the story's character, the goal, the level that carries it, its
/// text and reward, and the claim once the level is won. A tap on the character lets it tell its line in the hero
/// speech window.
class OrderBoardMainChainTaskUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> CharacterName;
    Handle<Image> CharacterIcon;
    Handle<Text> GoalText;
    Handle<Text> LevelText;
    Handle<game::Text> Text;
    Handle<ItemIconUI> Reward;
    Handle<SceneObject> CompletedPanel;

    void Refresh();
    void Claim();
    void TellStory();

private:
    void WhenCreated() override;
};

}
