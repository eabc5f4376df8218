#pragma once

#include "engine/object/Object.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class VirusLabQuestItemConfig;

/// How many of a quest item enemies may carry at once and how fast the stock comes back: an entry of the level's
/// global list, or of a spawn point's own items.
class VirusLabQuestItemSpawn final : public virtual Object {
public:
    Ref<VirusLabQuestItemConfig> Item;
    int MaxCount = 1;
    float RegenMinutes = 1;
    bool OnlyWhenNeeded = true;  ///< Dropped only while quests or chests need it.

    int Timestamp = 0;  ///< Seconds on the trusted clock; run time only.
    int OnUnits = 0;    ///< Carried by living enemies now.
    int Ready = 0;      ///< Waiting to be handed out.

    /// RegenMinutes in whole seconds, halves to even; 0 for none.
    int RegenSeconds() const;
};

}
