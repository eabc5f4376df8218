#include "meta/campaign/bridge/BattleDebugStartUI.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Serializer.h"
#include "engine/storage/Preferences.h"
#include "meta/heroes/PetConfig.h"

namespace game {

DESCRIBE(BattleDebugStartUI::Config) {
    FIELD(Level).Optional();
    FIELD(Landscape).Optional();
    FIELD(Spawn).Optional();
    FIELD(FeatureIds).Optional();
    FIELD(OverridePet).Optional();
    FIELD(Pet).Optional();
    FIELD(PetLevel).Optional();
    FIELD(Extra).Optional();
}

BattleDebugStartUI::Config BattleDebugStartUI::LoadConfig() {
    Config config;
    Serializer::Read(config, Json::Parse(Preferences::GetString(ConfigKey, "{}")));
    return config;
}

void BattleDebugStartUI::StoreConfig(const Config& config) {
    Preferences::SetString(ConfigKey, Serializer::Write(config).Dump());
    Preferences::Flush();
}

}
