#pragma once

#include "battle/behaviours/bot/BotV2Settings.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Asset.h"

#include <optional>
#include <set>

namespace game {

/// The settings of the autoplay bot. It reads the logging switches and HarmlessAreas; its tuning is BotV4Tune.
class BotV2Config final : public Asset {
public:
    BotV2DebugConfig Debug;
    BotDangerSettings Danger;
    DefenseModuleConfig Defense;
    BotV2BaseSettings Base;
    HoldInZoneModuleConfig HoldInZone;
    CollectLootModuleConfig CollectLoot;
    ObjectiveZoneModuleConfig ObjectiveZone;
    PointMarkerModuleConfig PointMarker;
    EscortModuleConfig Escort;
    SeekModuleConfig Seek;
    GoToSpawnModuleConfig GoToSpawn;
    CollectChestModuleConfig CollectChest;
    DestructibleModuleConfig Destructible;
    ActivateDoorModuleConfig ActivateDoor;
    RunHardCapConfig HardCap;
    std::vector<std::string> HarmlessAreas;  ///< Areas of the level, by the name of their view, else of their trigger.

    /// The asset "BotV2Config", or the defaults when there is none.
    static BotV2Config& Instance();

    bool IsHarmlessArea(std::string_view name);
    /// Call it after changing HarmlessAreas in code.
    void AfterRead() { _harmlessSet.reset(); }

private:
    std::optional<std::set<std::string, std::less<>>> _harmlessSet;
};

}
