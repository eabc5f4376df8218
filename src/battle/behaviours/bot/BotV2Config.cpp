/*
 * Hands out one shared bot config, loaded at first use and then cached, and tells from its list
 * which areas are harmless.
 */
#include "battle/behaviours/bot/BotV2Config.h"

#include "engine/assets/Assets.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

Ref<BotV2Config> cachedConfig;

}

ON_RESET {
    cachedConfig = nullptr;
}

DESCRIBE(BotV2Config, Asset) {
    FIELD(Debug);
    FIELD(Danger);
    FIELD(Defense);
    FIELD(Base);
    FIELD(HoldInZone);
    FIELD(CollectLoot);
    FIELD(ObjectiveZone);
    FIELD(PointMarker);
    FIELD(Escort);
    FIELD(Seek);
    FIELD(GoToSpawn);
    FIELD(CollectChest);
    FIELD(Destructible);
    FIELD(ActivateDoor);
    FIELD(HardCap);
    FIELD(HarmlessAreas);
}

BotV2Config& BotV2Config::Instance() {
    // An asset destroyed in the meantime is loaded afresh.
    if (!cachedConfig || cachedConfig->IsDestroyed()) {
        const Ref<BotV2Config> asset = Assets::Load<BotV2Config>("BotV2Config");
        // Without the asset an object with default values serves, so callers get a valid
        // reference.
        cachedConfig = asset ? asset : New<BotV2Config>();
    }
    return *cachedConfig;
}

bool BotV2Config::IsHarmlessArea(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    // Built at the first query; later changes to HarmlessAreas do not reach the set.
    if (!_harmlessSet) {
        _harmlessSet.emplace(HarmlessAreas.begin(), HarmlessAreas.end());
    }
    return _harmlessSet->contains(name);
}

}
