#pragma once

#include "modes/maze/quests/IMazeQuestObjectiveData.h"
#include "modes/maze/quests/MazeAbstractQuestObjective.h"

namespace game {

enum class MazeAnchorType;
enum class MazeCollectEntityType;

/// Collect so many entities of one kind; each subclass names its kind and where such entities stand.
class MazeCollectEntityObjectiveData : public IMazeQuestObjectiveData {
public:
    int Count = 1;
    std::string Text;  ///< Text key; {0} the count so far, {1} the count asked for.

    Ref<MazeAbstractQuestObjective> Create(const Ref<MazeQuestConfig>& quest) const override;
    /// Throws unless a subclass names it.
    virtual MazeCollectEntityType Entity() const;
    /// The anchors of that type are where such entities stand. Throws unless a subclass names it.
    virtual MazeAnchorType AnchorType() const;
};

class MazeCollectQuestItemObjectiveData final : public MazeCollectEntityObjectiveData {
public:
    MazeCollectEntityType Entity() const override;
    MazeAnchorType AnchorType() const override;
};

class MazeCollectTreasureObjectiveData final : public MazeCollectEntityObjectiveData {
public:
    MazeCollectEntityType Entity() const override;
    MazeAnchorType AnchorType() const override;
};

class MazeClearArenaObjectiveData final : public MazeCollectEntityObjectiveData {
public:
    MazeCollectEntityType Entity() const override;
    MazeAnchorType AnchorType() const override;
};

class MazeDefeatTitanObjectiveData final : public MazeCollectEntityObjectiveData {
public:
    MazeCollectEntityType Entity() const override;
    MazeAnchorType AnchorType() const override;
};

class MazeOpenDoorObjectiveData final : public MazeCollectEntityObjectiveData {
public:
    MazeCollectEntityType Entity() const override;
    MazeAnchorType AnchorType() const override;
};

class MazeRescueSurvivorObjectiveData final : public MazeCollectEntityObjectiveData {
public:
    MazeCollectEntityType Entity() const override;
    MazeAnchorType AnchorType() const override;
};

/// Met once the maze has counted enough entities of the kind, also those collected before the quest was taken.
class MazeCollectEntityObjective final : public MazeAbstractQuestObjective {
public:
    Ref<const MazeCollectEntityObjectiveData> Data;

    MazeCollectEntityObjective(Ref<MazeQuestConfig> quest, Ref<const MazeCollectEntityObjectiveData> data);

    /// Never above the count asked for.
    int CurrentCount() const;
    bool IsCompleted() const override;
    std::string GetText() const override;
    MazeObjectiveTarget GetTarget() const override;
};

}
