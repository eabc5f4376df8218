/*
 * Gives the coin kinds of the timed events one shared way to be shown, credited and merged. By
 * default a kind names a profile slot, and the component there supplies the pictures and receives
 * the coins. The survival, archer and frontier kinds override this and go to their event's
 * configuration and component directly. Pictures come from the current player's profile, while
 * coins go to the profile passed to Add. Whatever the kind, Add credits first and then reports to
 * analytics.
 */
#include "meta/rewards/kinds/EventCoinsRewards.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartShop.h"
#include "meta/events/frontier/FrontierPartSkills.h"
#include "meta/events/survival/SurvivalComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/IEventCoinsHolder.h"
#include "meta/rewards/resources/SaturatingArithmetic.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <typeinfo>

namespace game {

DESCRIBE(EventCoinsReward, IReward) {
    FIELD(_amount);
    type.Shorthand("Amount");
}

// The kinds add no fields of their own; they differ only in behaviour, so the amount described in
// the base covers them all.
DESCRIBE(IdleMinerCoinsReward, EventCoinsReward) {}
DESCRIBE(SurvivalCoinsReward, EventCoinsReward) {}
DESCRIBE(ArcherCoinsReward, EventCoinsReward) {}
DESCRIBE(MazeCoinsReward, EventCoinsReward) {}
DESCRIBE(TurrholdCoinsReward, EventCoinsReward) {}
DESCRIBE(VirusLabCoinsReward, EventCoinsReward) {}
DESCRIBE(FrontierUpgradeCoinReward, EventCoinsReward) {}
DESCRIBE(FrontierShopCoinReward, EventCoinsReward) {}
DESCRIBE(FrontierShopGoldCoinReward, EventCoinsReward) {}

// The kind supplies the key and this base does the lookup, so a new kind needs no caption code of
// its own.
std::string EventCoinsReward::Caption() const {
    return Localized(CaptionKey());
}

std::string EventCoinsReward::Description() const {
    return Localized(DescriptionKey());
}

// Copy returns the same concrete kind, so the cast to the shared base holds and the new amount
// lands in the copy, not in this object.
Ref<IReward> EventCoinsReward::WithAmount(int amount) const {
    Ref<IReward> copy = Copy();
    static_cast<EventCoinsReward&>(*copy)._amount = amount;
    return copy;
}

namespace {

/// The current profile's component of the slot, when it keeps coins; none without a profile or a slot.
const IEventCoinsHolder* CurrentHolder(std::optional<ProfileSlot> slot) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !slot) {
        return nullptr;
    }
    // The slot's component is tested for the coin interface, since a component need not have it.
    // One that lacks it gives null, and the pictures below then come out empty.
    return dynamic_cast<const IEventCoinsHolder*>(&profile->SlotComponent(*slot));
}

}

// The holder is looked up at each call, so the picture follows the current profile and isn't
// stored in the reward.
Ref<Sprite> EventCoinsReward::Icon() const {
    const IEventCoinsHolder* holder = CurrentHolder(CoinsSlot());
    return holder ? holder->CoinsIcon() : nullptr;
}

Ref<Sprite> EventCoinsReward::IconBack() const {
    const IEventCoinsHolder* holder = CurrentHolder(CoinsSlot());
    return holder ? holder->CoinsBack() : nullptr;
}

Ref<ResourceFlyEffectConfig> EventCoinsReward::FlyConfig() const {
    const IEventCoinsHolder* holder = CurrentHolder(CoinsSlot());
    return holder ? holder->CoinsFlyEffect() : nullptr;
}

std::string EventCoinsReward::AmountUI() const {
    return std::to_string(_amount);
}

FollowUpRewards EventCoinsReward::Add(PlayerProfile& profile, const std::string& source) {
    // Crediting comes first because it can throw; a failed credit then leaves no earning in
    // analytics.
    Credit(profile);
    profile.Analytic().AccumulateEarning(Id(), _amount, source);
    return std::nullopt;
}

/// Throws when the kind names no slot or the slot's component keeps no coins: such a kind credits itself.
void EventCoinsReward::Credit(PlayerProfile& profile) {
    // Unlike the pictures, which fall back to none, a missing slot is an error here: coins would
    // otherwise vanish without notice.
    const std::optional<ProfileSlot> slot = CoinsSlot();
    if (!slot) {
        Throw(Id() + " names no component to credit");
    }
    profile.SlotAs<IEventCoinsHolder>(*slot).AddCoins(_amount);
}

bool EventCoinsReward::Merge(const IReward& other) {
    // Compares exact types, because all kinds share this base and a cast to it would accept any of
    // them. Maze coins merge with maze coins but not with archer coins, which belong to another
    // event.
    if (typeid(other) != typeid(*this)) {
        return false;
    }
    // The type check above makes this cast valid. A sum beyond the int range stays at the limit.
    _amount = SaturatingArithmetic::Add(_amount, static_cast<const EventCoinsReward&>(other)._amount);
    return true;
}

namespace {

/// The survival configuration of the current profile; none without a profile or a configuration.
const SurvivalConfig* CurrentSurvivalConfig() {
    const SurvivalComponent* event = SurvivalComponent::Current();
    // A borrowed pointer, meant to be read right away by the getters below and not kept.
    return event ? event->Config().Get() : nullptr;
}

}

// Reads the event's configuration in place of the slot's coin holder that the base would ask. The
// same holds for the background and the fly effect.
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

// Replaces only the crediting step; the base Add still calls it and reports the earning
// afterwards.
void SurvivalCoinsReward::Credit(PlayerProfile& profile) {
    profile.Survival().AddCoins(Amount());
}

namespace {

/// The archer configuration of the current profile; none without a profile or a configuration.
const ArcherConfig* CurrentArcherConfig() {
    const ArcherComponent* event = ArcherComponent::Current();
    return event ? event->Config().Get() : nullptr;
}

}

// Without an archer event or its configuration the picture is none, so lists can still show the
// reward.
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

// Goes straight to the archer component of the given profile, which need not be the current one
// that the pictures use.
void ArcherCoinsReward::Credit(PlayerProfile& profile) {
    profile.Archer().AddCoins(Amount());
}

// Formats the number as currency text where the base prints plain digits.
std::string VirusLabCoinsReward::AmountUI() const {
    return StringExtensions::ToCurrenyString(Amount(), false);
}

namespace {

/// The frontier configuration of the current profile; none without a profile or a configuration.
const FrontierConfig* CurrentFrontierConfig() {
    // Shared by the three frontier coins, each of which reads its own set of pictures from this
    // one configuration.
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

// Upgrade coins are kept by the skills part of the event, apart from the two shop coins, so they
// can't be credited through the shop.
void FrontierUpgradeCoinReward::Credit(PlayerProfile& profile) {
    profile.Frontier().Skills().AddCoin(Amount());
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

// Ordinary shop coins go to the shop part, which keeps them apart from gold coins through a
// separate call.
void FrontierShopCoinReward::Credit(PlayerProfile& profile) {
    profile.Frontier().Shop().AddCoin(Amount());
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

// Uses the gold call of the same shop; AddCoin here would credit the ordinary shop coins instead.
void FrontierShopGoldCoinReward::Credit(PlayerProfile& profile) {
    profile.Frontier().Shop().AddGoldCoin(Amount());
}

}
