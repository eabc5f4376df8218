#pragma once

#include "engine/object/Ref.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class Drop;
class VirusLabBattle;
class VirusLabQuestItemConfig;

/// The demand and usefulness rules of quest items that the scene's controller answers with: whether an item is
/// still of use, needed now, and how many more the world should hand out.
class VirusLabQuestItemRules final {
public:
    /// Repeatable demand, quests not yet served, or a closed chest that opens with it.
    static bool IsQuestItemUseful(VirusLabBattle& battle, const Ref<VirusLabQuestItemConfig>& item);
    /// The hero holds fewer than the attached objectives ask.
    static bool IsQuestItemNeededForQuests(VirusLabBattle& battle, const Ref<VirusLabQuestItemConfig>& item);
    static bool IsQuestItemNeeded(VirusLabBattle& battle, const Ref<VirusLabQuestItemConfig>& item);
    static bool IsGlobalQuestItemNeeded(VirusLabBattle& battle, const Ref<VirusLabQuestItemConfig>& item);
    /// Asked by the attached objectives, less what is held and what lies on the ground.
    static int GetQuestItemDemand(VirusLabBattle& battle, const Ref<VirusLabQuestItemConfig>& item);
    static int GetGlobalChestKeyDemand(VirusLabBattle& battle, const Ref<VirusLabQuestItemConfig>& key);
};

}
