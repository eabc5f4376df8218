/*
 * Compares the number of entities of one kind that the maze component has counted with the number
 * a quest asks for. The data classes carry the count and text, and differ in the two values they
 * return: the entity type picks the counter to read, the anchor type picks the places to point at.
 * Create joins them to one shared objective class. That objective keeps no tally of its own and
 * asks its data and the component again on each call.
 */
#include "modes/maze/quests/MazeCollectEntityObjective.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "modes/maze/state/MazeCollectEntityType.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"
#include "modes/maze/world/MazeAnchorType.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

// The kinds below name this type as their base and add no fields of their own.
DESCRIBE(MazeCollectEntityObjectiveData, IMazeQuestObjectiveData) {
    FIELD(Count);
    FIELD(Text);
}

DESCRIBE(MazeCollectQuestItemObjectiveData, MazeCollectEntityObjectiveData) {}
DESCRIBE(MazeCollectTreasureObjectiveData, MazeCollectEntityObjectiveData) {}
DESCRIBE(MazeClearArenaObjectiveData, MazeCollectEntityObjectiveData) {}
DESCRIBE(MazeDefeatTitanObjectiveData, MazeCollectEntityObjectiveData) {}
DESCRIBE(MazeOpenDoorObjectiveData, MazeCollectEntityObjectiveData) {}
DESCRIBE(MazeRescueSurvivorObjectiveData, MazeCollectEntityObjectiveData) {}

// Passes itself on, so the objective reads Count, Text and the kind through this data instead of
// copying them.
Ref<MazeAbstractQuestObjective> MazeCollectEntityObjectiveData::Create(const Ref<MazeQuestConfig>& quest) const {
    return New<MazeCollectEntityObjective>(quest, Ref<const MazeCollectEntityObjectiveData>(this));
}

// A new kind must override both this and AnchorType. A missing override still compiles and throws
// only once the objective is asked for its count or target.
MazeCollectEntityType MazeCollectEntityObjectiveData::Entity() const {
    Throw("A collect objective must name the kind of entity it counts");
}

MazeAnchorType MazeCollectEntityObjectiveData::AnchorType() const {
    Throw("A collect objective must name the kind of entity it counts");
}

MazeCollectEntityType MazeCollectQuestItemObjectiveData::Entity() const {
    return MazeCollectEntityType::QuestItem;
}

MazeAnchorType MazeCollectQuestItemObjectiveData::AnchorType() const {
    return MazeAnchorType::QuestItem;
}

MazeCollectEntityType MazeCollectTreasureObjectiveData::Entity() const {
    return MazeCollectEntityType::Treasure;
}

MazeAnchorType MazeCollectTreasureObjectiveData::AnchorType() const {
    return MazeAnchorType::Treasure;
}

MazeCollectEntityType MazeClearArenaObjectiveData::Entity() const {
    return MazeCollectEntityType::Arena;
}

MazeAnchorType MazeClearArenaObjectiveData::AnchorType() const {
    return MazeAnchorType::Arena;
}

MazeCollectEntityType MazeDefeatTitanObjectiveData::Entity() const {
    return MazeCollectEntityType::Titan;
}

MazeAnchorType MazeDefeatTitanObjectiveData::AnchorType() const {
    return MazeAnchorType::Titan;
}

MazeCollectEntityType MazeOpenDoorObjectiveData::Entity() const {
    return MazeCollectEntityType::Door;
}

MazeAnchorType MazeOpenDoorObjectiveData::AnchorType() const {
    return MazeAnchorType::Door;
}

MazeCollectEntityType MazeRescueSurvivorObjectiveData::Entity() const {
    return MazeCollectEntityType::Survivor;
}

MazeAnchorType MazeRescueSurvivorObjectiveData::AnchorType() const {
    return MazeAnchorType::Survivor;
}

MazeCollectEntityObjective::MazeCollectEntityObjective(Ref<MazeQuestConfig> quest,
                                                       Ref<const MazeCollectEntityObjectiveData> data)
    : MazeAbstractQuestObjective(std::move(quest)), Data(std::move(data)) {}

// Capped for display: with Count 3 and 5 collected this gives 3, so the text shows 3 of 3.
int MazeCollectEntityObjective::CurrentCount() const {
    return std::min(Maze::Component().GetCollectedCount(Data->Entity()), Data->Count);
}

// Uses the uncapped number: with Count 3, 2 collected is not enough, while 3 or 5 is.
bool MazeCollectEntityObjective::IsCompleted() const {
    return Maze::Component().GetCollectedCount(Data->Entity()) >= Data->Count;
}

std::string MazeCollectEntityObjective::GetText() const {
    return Localized(Data->Text, CurrentCount(), Data->Count);
}

// Names a type, not one entity. The maze's focus search then picks an anchor of that type that is
// not yet collected.
MazeObjectiveTarget MazeCollectEntityObjective::GetTarget() const {
    return MazeObjectiveTarget::ByTypes({Data->AnchorType()});
}

}
