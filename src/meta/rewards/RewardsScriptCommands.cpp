// What scenarios ask of the wallet and of granting rewards.
#include "engine/assets/Assets.h"
#include "engine/script/ScriptCommands.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ScriptedPlayer.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/generators/RewardChestConfig.h"
#include "meta/rewards/kinds/ChestReward.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"

namespace game {
namespace {

ResourcesComponent& CurrentWallet() {
    return ScriptedPlayer::Current().Resources();
}

}

SCRIPT_VALUE("wallet-gold") {
    return CurrentWallet().Gold();
}

SCRIPT_VALUE("wallet-gems") {
    return CurrentWallet().Gems();
}

SCRIPT_COMMAND("give-gems", "AMOUNT") {
    CurrentWallet().AddGems(arguments.TakeInteger(), "Scenario");
    play.RunFrames();
}

/// Opens a chest of that configuration as a battle's end would, and shows it opening on its screen.
SCRIPT_COMMAND("open-chest", "CHEST") {
    const Ref<RewardChestConfig> chest = Assets::Require<RewardChestConfig>(arguments.TakeText());
    const Ref<ReceivedRewards> received = CurrentWallet().CollectRewards(New<ChestReward>(chest, 1), "BossChest");
    UI::ShowRewards(received.Get());
    play.RunFrames();
}

/// Grants an amount of a meta resource as a reward, which the rewards popup then shows.
SCRIPT_COMMAND("collect-resource", "NAME AMOUNT") {
    ResourcesComponent& wallet = CurrentWallet();
    const std::string name = arguments.TakeText();
    Ref<MetaResourceConfig> resource = wallet.Config()->GetResource(name);
    if (!resource) {
        Throw("No resource " + name);
    }
    const float amount = static_cast<float>(arguments.TakeInteger());
    const Ref<ReceivedRewards> received =
        wallet.CollectRewards(New<ResourceReward>(std::move(resource), amount), "Script");
    UI::ShowRewards(received.Get());
    play.RunFrames();
}

}
