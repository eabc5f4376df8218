/*
 * Builds the profile and wallet that the reward tests share, with meta logging on from warnings
 * upwards. The resource config is filled and initialised before the profile that receives it is
 * built and loaded.
 */
#include "meta/rewards/WalletFixture.h"

#include "core/logging/LogConfig.h"
#include "presentation/localisation/Localization.h"

namespace game {

WalletFixture::WalletFixture() {
    Localization::LoadAtOnce();  // A shortfall opens the not-enough offer, which shows texts.
    const Ref<Logs::Meta> log = New<Logs::Meta>();
    log->Enabled = true;
    log->LogLevel = LogKind::Warning;
    log->Init();
    Config->Resources = {Tickets, Dice};
    Config->InitResources();
    Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config});
    Profile->Load();
}

Ref<PlayerProfile> WalletFixture::Reload() {
    // The record passes through JSON, so the new profile gets only what survives saving; the
    // resource config is shared by both.
    const Json saved = Profile->Save().ToJson();
    Ref<PlayerProfile> reloaded = New<PlayerProfile>("Local", ProfileModel::FromJson(saved), ProfileConfigs{Config});
    reloaded->Load();
    return reloaded;
}

Ref<MetaResourceConfig> WalletFixture::MakeResource(const std::string& path) {
    Ref<MetaResourceConfig> resource = New<MetaResourceConfig>();
    resource->SetAssetPath(path);
    return resource;
}

}
