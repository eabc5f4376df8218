#include "meta/rewards/kinds/EventCoinsRewards.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartShop.h"
#include "meta/events/frontier/FrontierPartSkills.h"
#include "meta/events/survival/SurvivalComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/SaturatingArithmetic.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <typeinfo>

namespace game {

DESCRIBE(EventCoinsReward, IReward) {
    FIELD(_amount);
    type.Shorthand("Amount");
}

DESCRIBE(IdleMinerCoinsReward, EventCoinsReward) {}
DESCRIBE(SurvivalCoinsReward, EventCoinsReward) {}
DESCRIBE(ArcherCoinsReward, EventCoinsReward) {}
DESCRIBE(MazeCoinsReward, EventCoinsReward) {}
DESCRIBE(TurrholdCoinsReward, EventCoinsReward) {}
DESCRIBE(VirusLabCoinsReward, EventCoinsReward) {}
DESCRIBE(VirusLabCashReward, EventCoinsReward) {}
DESCRIBE(FrontierUpgradeCoinReward, EventCoinsReward) {}
DESCRIBE(FrontierShopCoinReward, EventCoinsReward) {}
DESCRIBE(FrontierShopGoldCoinReward, EventCoinsReward) {}

std::string EventCoinsReward::Caption() const {
    return Localized(CaptionKey());
}

std::string EventCoinsReward::Description() const {
    return Localized(DescriptionKey());
}

Ref<IReward> EventCoinsReward::WithAmount(int amount) const {
    Ref<IReward> copy = Copy();
    static_cast<EventCoinsReward&>(*copy)._amount = amount;
    return copy;
}

Ref<Sprite> EventCoinsReward::Icon() const {
    // TODO(feature): the coins icon of the configuration of the event's component in the current profile.
    return nullptr;
}

Ref<Sprite> EventCoinsReward::IconBack() const {
    // TODO(feature): the coins back of the configuration of the event's component in the current profile.
    return nullptr;
}

Ref<ResourceFlyEffectConfig> EventCoinsReward::FlyConfig() const {
    // TODO(feature): the coins fly effect of the configuration of the event's component in the current profile.
    return nullptr;
}

std::string EventCoinsReward::AmountUI() const {
    return std::to_string(_amount);
}

FollowUpRewards EventCoinsReward::Add(PlayerProfile&, const std::string&) {
    // TODO(feature): credit the amount to the event's component, then report the earning of Id with the source.
    return std::nullopt;
}

bool EventCoinsReward::Merge(const IReward& other) {
    if (typeid(other) != typeid(*this)) {
        return false;
    }
    _amount = SaturatingArithmetic::Add(_amount, static_cast<const EventCoinsReward&>(other)._amount);
    return true;
}

namespace {

/// The survival configuration of the current profile; none without a profile or a configuration.
const SurvivalConfig* CurrentSurvivalConfig() {
    const SurvivalComponent* event = SurvivalComponent::Current();
    return event ? event->Config().Get() : nullptr;
}

}

Ref<Sprite> SurvivalCoinsReward::Icon() const {
    const SurvivalConfig* config = CurrentSurvivalConfig();
    return config ? config->CoinsIcon : nullptr;
}

Ref<Sprite> SurvivalCoinsReward::IconBack() const {
    const SurvivalConfig* config = CurrentSurvivalConfig();
    return config ? config->CoinsBack : nullptr;
}

Ref<ResourceFlyEffectConfig> SurvivalCoinsReward::FlyConfig() const {
    const SurvivalConfig* config = CurrentSurvivalConfig();
    return config ? config->CoinsFlyEffect : nullptr;
}

FollowUpRewards SurvivalCoinsReward::Add(PlayerProfile& profile, const std::string&) {
    profile.Survival().AddCoins(Amount());
    return std::nullopt;
}

namespace {

/// The tower-defence configuration of the current profile; none without a profile or a configuration.
const TurrholdConfig* CurrentTurrholdConfig() {
    const TurrholdComponent* event = TurrholdComponent::Current();
    return event ? event->Config().Get() : nullptr;
}

/// The archer configuration of the current profile; none without a profile or a configuration.
const ArcherConfig* CurrentArcherConfig() {
    const ArcherComponent* event = ArcherComponent::Current();
    return event ? event->Config().Get() : nullptr;
}

}

Ref<Sprite> ArcherCoinsReward::Icon() const {
    const ArcherConfig* config = CurrentArcherConfig();
    return config ? config->CoinsIcon : nullptr;
}

Ref<Sprite> ArcherCoinsReward::IconBack() const {
    const ArcherConfig* config = CurrentArcherConfig();
    return config ? config->CoinsBack : nullptr;
}

Ref<ResourceFlyEffectConfig> ArcherCoinsReward::FlyConfig() const {
    const ArcherConfig* config = CurrentArcherConfig();
    return config ? config->CoinsFlyEffect : nullptr;
}

FollowUpRewards ArcherCoinsReward::Add(PlayerProfile& profile, const std::string& source) {
    profile.Archer().AddCoins(Amount());
    profile.Analytic().AccumulateEarning(Id(), Amount(), source);
    return std::nullopt;
}

Ref<Sprite> TurrholdCoinsReward::Icon() const {
    const TurrholdConfig* config = CurrentTurrholdConfig();
    return config ? config->CoinsIcon : nullptr;
}

Ref<Sprite> TurrholdCoinsReward::IconBack() const {
    const TurrholdConfig* config = CurrentTurrholdConfig();
    return config ? config->CoinsBack : nullptr;
}

Ref<ResourceFlyEffectConfig> TurrholdCoinsReward::FlyConfig() const {
    const TurrholdConfig* config = CurrentTurrholdConfig();
    return config ? config->CoinsFlyEffect : nullptr;
}

FollowUpRewards TurrholdCoinsReward::Add(PlayerProfile& profile, const std::string& source) {
    profile.Turrhold().AddCoins(Amount());
    profile.Analytic().AccumulateEarning(Id(), Amount(), source);
    return std::nullopt;
}

std::string VirusLabCoinsReward::AmountUI() const {
    return StringExtensions::ToCurrenyString(Amount(), false);
}

std::string VirusLabCashReward::AmountUI() const {
    return StringExtensions::ToCurrenyString(Amount(), false);
}

namespace {

/// The virus lab of the current profile; none without a profile.
const VirusLabComponent* CurrentVirusLab() {
    return VirusLabComponent::Current();
}

/// The virus-lab configuration of the current profile; none without a profile or a configuration.
const VirusLabConfig* CurrentVirusLabConfig() {
    const VirusLabComponent* event = CurrentVirusLab();
    return event ? event->Config().Get() : nullptr;
}

}

Ref<Sprite> VirusLabCoinsReward::Icon() const {
    const VirusLabConfig* config = CurrentVirusLabConfig();
    return config ? config->CoinsIcon : nullptr;
}

Ref<Sprite> VirusLabCoinsReward::IconBack() const {
    const VirusLabConfig* config = CurrentVirusLabConfig();
    return config ? config->CoinsBack : nullptr;
}

Ref<ResourceFlyEffectConfig> VirusLabCoinsReward::FlyConfig() const {
    const VirusLabConfig* config = CurrentVirusLabConfig();
    return config ? config->CoinsFlyEffect : nullptr;
}

FollowUpRewards VirusLabCoinsReward::Add(PlayerProfile& profile, const std::string& source) {
    profile.VirusLab().AddCoins(Amount());
    profile.Analytic().AccumulateEarning(Id(), Amount(), source);
    return std::nullopt;
}

Ref<Sprite> VirusLabCashReward::Icon() const {
    const VirusLabComponent* event = CurrentVirusLab();
    return event ? event->GetCashIcon() : nullptr;
}

Ref<Sprite> VirusLabCashReward::IconBack() const {
    const VirusLabConfig* config = CurrentVirusLabConfig();
    return config ? config->CashBack : nullptr;
}

Ref<ResourceFlyEffectConfig> VirusLabCashReward::FlyConfig() const {
    const VirusLabConfig* config = CurrentVirusLabConfig();
    return config ? config->CashFlyEffect : nullptr;
}

FollowUpRewards VirusLabCashReward::Add(PlayerProfile& profile, const std::string& source) {
    profile.VirusLab().AddCash(Amount());
    profile.Analytic().AccumulateEarning(Id(), Amount(), source);
    return std::nullopt;
}

namespace {

/// The frontier configuration of the current profile; none without a profile or a configuration.
const FrontierConfig* CurrentFrontierConfig() {
    const FrontierComponent* event = FrontierComponent::Current();
    return event ? event->Config().Get() : nullptr;
}

}

Ref<Sprite> FrontierUpgradeCoinReward::Icon() const {
    const FrontierConfig* config = CurrentFrontierConfig();
    return config ? config->UpgradeCoinIcon : nullptr;
}

Ref<Sprite> FrontierUpgradeCoinReward::IconBack() const {
    const FrontierConfig* config = CurrentFrontierConfig();
    return config ? config->UpgradeCoinBack : nullptr;
}

Ref<ResourceFlyEffectConfig> FrontierUpgradeCoinReward::FlyConfig() const {
    const FrontierConfig* config = CurrentFrontierConfig();
    return config ? config->UpgradeCoinFlyEffect : nullptr;
}

FollowUpRewards FrontierUpgradeCoinReward::Add(PlayerProfile& profile, const std::string& source) {
    profile.Frontier().Skills().AddCoin(Amount());
    profile.Analytic().AccumulateEarning(Id(), Amount(), source);
    return std::nullopt;
}

Ref<Sprite> FrontierShopCoinReward::Icon() const {
    const FrontierConfig* config = CurrentFrontierConfig();
    return config ? config->ShopCoinIcon : nullptr;
}

Ref<Sprite> FrontierShopCoinReward::IconBack() const {
    const FrontierConfig* config = CurrentFrontierConfig();
    return config ? config->ShopCoinBack : nullptr;
}

Ref<ResourceFlyEffectConfig> FrontierShopCoinReward::FlyConfig() const {
    const FrontierConfig* config = CurrentFrontierConfig();
    return config ? config->ShopCoinFlyEffect : nullptr;
}

FollowUpRewards FrontierShopCoinReward::Add(PlayerProfile& profile, const std::string& source) {
    profile.Frontier().Shop().AddCoin(Amount());
    profile.Analytic().AccumulateEarning(Id(), Amount(), source);
    return std::nullopt;
}

Ref<Sprite> FrontierShopGoldCoinReward::Icon() const {
    const FrontierConfig* config = CurrentFrontierConfig();
    return config ? config->ShopGoldCoinIcon : nullptr;
}

Ref<Sprite> FrontierShopGoldCoinReward::IconBack() const {
    const FrontierConfig* config = CurrentFrontierConfig();
    return config ? config->ShopGoldCoinBack : nullptr;
}

Ref<ResourceFlyEffectConfig> FrontierShopGoldCoinReward::FlyConfig() const {
    const FrontierConfig* config = CurrentFrontierConfig();
    return config ? config->ShopGoldCoinFlyEffect : nullptr;
}

FollowUpRewards FrontierShopGoldCoinReward::Add(PlayerProfile& profile, const std::string& source) {
    profile.Frontier().Shop().AddGoldCoin(Amount());
    profile.Analytic().AccumulateEarning(Id(), Amount(), source);
    return std::nullopt;
}

namespace {

/// The maze configuration of the current profile; none without a profile or a configuration.
const MazeConfig* CurrentMazeConfig() {
    const MazeComponent* maze = MazeComponent::Current();
    return maze ? maze->Config().Get() : nullptr;
}

}

Ref<Sprite> MazeCoinsReward::Icon() const {
    const MazeConfig* config = CurrentMazeConfig();
    return config ? config->CoinsIcon : nullptr;
}

Ref<Sprite> MazeCoinsReward::IconBack() const {
    const MazeConfig* config = CurrentMazeConfig();
    return config ? config->CoinsBack : nullptr;
}

Ref<ResourceFlyEffectConfig> MazeCoinsReward::FlyConfig() const {
    const MazeConfig* config = CurrentMazeConfig();
    return config ? config->CoinsFlyEffect : nullptr;
}

FollowUpRewards MazeCoinsReward::Add(PlayerProfile& profile, const std::string&) {
    profile.Maze().AddCoins(Amount());
    return std::nullopt;
}

namespace {

/// The idle miner's configuration of the current profile; none without a profile or a configuration.
const IdleMinerConfig* CurrentIdleMinerConfig() {
    const IdleMinerComponent* idleMiner = IdleMinerComponent::Current();
    return idleMiner ? idleMiner->Config().Get() : nullptr;
}

}

Ref<Sprite> IdleMinerCoinsReward::Icon() const {
    const IdleMinerConfig* config = CurrentIdleMinerConfig();
    return config ? config->CoinsIcon : nullptr;
}

Ref<Sprite> IdleMinerCoinsReward::IconBack() const {
    const IdleMinerConfig* config = CurrentIdleMinerConfig();
    return config ? config->CoinsBack : nullptr;
}

Ref<ResourceFlyEffectConfig> IdleMinerCoinsReward::FlyConfig() const {
    const IdleMinerConfig* config = CurrentIdleMinerConfig();
    return config ? config->CoinsFlyEffect : nullptr;
}

FollowUpRewards IdleMinerCoinsReward::Add(PlayerProfile& profile, const std::string&) {
    profile.IdleMiner().AddCoins(Amount());
    return std::nullopt;
}

}
