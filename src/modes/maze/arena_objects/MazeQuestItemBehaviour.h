#pragma once

#include "modes/maze/arena_objects/MazeBehaviour.h"

#include <string>

namespace engine {
class Sprite;
}

namespace game {

class MazeViewReward;

/// A quest item lying on a cell: taking it counts one more for the quests, and the hero may say a line.
class MazeQuestItemBehaviour final : public MazeBehaviour {
public:
    std::string HeroSpeech;    ///< Text key; may be empty.
    Ref<engine::Sprite> Icon;  ///< The picture that flies up when it is taken.

    bool CanInteract() const override { return true; }
    void Interact(MazeInteractionCompleted onCompleted) override;
};

class MazeQuestItemBehaviourCreator final : public MazeBehaviourCreator {
public:
    Handle<MazeViewReward> View;
    std::string HeroSpeech;

    MazeBehaviourPair Create(MazeArenaObject& owner) override;
};

class MazeQuestItemBehaviourSpawner final : public MazeBehaviourSpawner {
public:
    Handle<MazeViewReward> ViewTemplate;
    std::string HeroSpeech;

    MazeBehaviourPair Spawn(MazeArenaObject& owner, Handle<engine::Transform> parent) const override;
};

}
