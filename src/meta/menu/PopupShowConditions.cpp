/*
 * Answers, through UpdateShowStatus, whether a popup may show by itself now. List and Any pass the
 * question on to their own conditions; the battle conditions read the last battle result, and
 * others the current profile, and both refuse when there is none. Asking can have an effect:
 * ShowByDays and FirstPurchase write a device preference as they agree, so the order of conditions
 * and the number of calls matter.
 */
#include "meta/menu/PopupShowConditions.h"

#include "core/services/TimeController.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/storage/Preferences.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/result/BattleResult.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/FirstPurchaseConfig.h"
#include "meta/menu/MainChainLevels.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/payments/PurchasesConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/server_client/ServerConnection.h"

#include <algorithm>
#include <random>

namespace game {

DESCRIBE(PopupShowConditions::ShowByDays, VisualConfig::PopupShowConfig::ICanShow) {
    FIELD(Key);
    FIELD(Days);
}

DESCRIBE(PopupShowConditions::List, VisualConfig::PopupShowConfig::ICanShow) {
    FIELD(Conditions);
}

DESCRIBE(PopupShowConditions::Any, VisualConfig::PopupShowConfig::ICanShow) {
    FIELD(Conditions);
}

DESCRIBE(PopupShowConditions::RateUs, VisualConfig::PopupShowConfig::ICanShow) {
    FIELD(Levels);
}

DESCRIBE(PopupShowConditions::QuestCondition, VisualConfig::PopupShowConfig::ICanShow) {
    FIELD(Condition).Optional();
}

DESCRIBE(PopupShowConditions::AfterBattle, VisualConfig::PopupShowConfig::ICanShow) {}

DESCRIBE(PopupShowConditions::AfterMainBattle, VisualConfig::PopupShowConfig::ICanShow) {}

DESCRIBE(PopupShowConditions::HasInternet, VisualConfig::PopupShowConfig::ICanShow) {}

DESCRIBE(PopupShowConditions::LastBattle, VisualConfig::PopupShowConfig::ICanShow) {
    FIELD(Type);
    FIELD(AnyResult);
    FIELD(Result);
}

DESCRIBE(PopupShowConditions::ExitFromMode, VisualConfig::PopupShowConfig::ICanShow) {
    FIELD(Types);
}

DESCRIBE(PopupShowConditions::FeatureUnlocked, VisualConfig::PopupShowConfig::ICanShow) {
    FIELD(Feature);
}

DESCRIBE(PopupShowConditions::FirstPurchase, VisualConfig::PopupShowConfig::ICanShow) {}

}

namespace game::PopupShowConditions {

namespace {

/// The profile preference that is set once the player was asked for a rating.
constexpr const char* RateUsKey = "RateUs";
/// The device preference that is set once a running first-purchase offer showed by itself.
constexpr const char* FirstPurchaseKey = "FirstPurchase";

/// The keys' own source, seeded by the device: a rule loaded in the middle of a run must not shift the draws of
/// the global source, which a seeded battle repeats.
std::mt19937& KeySource() {
    // Made and seeded at the first call only; later keys continue the same sequence.
    static std::mt19937 source{std::random_device{}()};
    return source;
}

}

std::string ShowByDays::UniqueKey() const {
    return "ShowByDays_" + Key;
}

bool ShowByDays::UpdateShowStatus() {
    const int today = TimeController::Instance().DayOfYear();
    // Without a stored day the default is exactly Days ago, so the first request passes: on day
    // 100 with Days at 3 it is 97, and 100 - 97 is not below 3. Once shown on day 100, the rule
    // refuses on 101 and 102 and agrees on 103.
    const int shownOn = Preferences::GetInt(UniqueKey(), today - Days);
    if (today - shownOn < Days) {
        return false;
    }
    // Recorded with the answer itself, so asking again on the same day is refused when Days is 1
    // or more.
    Preferences::SetInt(UniqueKey(), today);
    return true;
}

void ShowByDays::FixKey() {
    // The stored day stays under the old key, so the rule starts again as one that was never
    // shown.
    Key = NewGuid();
}

/// Random hexadecimal digits in the 8-4-4-4-12 form.
std::string ShowByDays::NewGuid() {
    // Both ends are included, which matches the sixteen digits indexed below.
    std::uniform_int_distribution<int> hexDigit(0, 15);
    std::string guid;
    for (const int length : {8, 4, 4, 4, 12}) {
        // The text is empty only before the first group, so hyphens fall between groups: 32 digits
        // and 4 hyphens, 36 characters.
        if (!guid.empty()) {
            guid += '-';
        }
        for (int digit = 0; digit < length; ++digit) {
            guid += "0123456789abcdef"[hexDigit(KeySource())];
        }
    }
    return guid;
}

bool List::UpdateShowStatus() {
    // Stops at the first refusal. A condition that records its show belongs last: with ShowByDays
    // ahead of a condition that refuses, the day would be used up without a popup.
    return std::ranges::all_of(Conditions,
                               [](const Ref<ICanShow>& condition) { return condition->UpdateShowStatus(); });
}

bool Any::UpdateShowStatus() {
    // Stops at the first agreement, so the conditions after it are not asked and record nothing.
    return std::ranges::any_of(Conditions,
                               [](const Ref<ICanShow>& condition) { return condition->UpdateShowStatus(); });
}

bool RateUs::UpdateShowStatus() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    // The key is only read here. Agreeing does not set it, so the answer stays the same until the
    // key or the chain changes.
    if (!profile || profile->Prefs().GetInt(RateUsKey, 0) != 0) {
        return false;
    }
    const MainChainComponent& chain = profile->MainChain();
    if (chain.LoseLevelCount() != 0) {
        return false;
    }
    // The chain's level is the one still ahead, so a player at level 6 has completed 5, and 5 is
    // what Levels must contain.
    const int completed = chain.Level() - 1;
    return std::ranges::find(Levels, completed) != Levels.end();
}

bool QuestCondition::UpdateShowStatus() {
    return QuestConditionChecker::IsMetSafe(Condition.Get());
}

bool AfterBattle::UpdateShowStatus() {
    return static_cast<bool>(Game::LastBattleResult());
}

bool AfterMainBattle::UpdateShowStatus() {
    const Ref<BattleResult>& result = Game::LastBattleResult();
    return result && result->Type == BattleType::Main;
}

bool HasInternet::UpdateShowStatus() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile && profile->Server().HasInternetAndTrustedTime();
}

bool LastBattle::UpdateShowStatus() {
    const Ref<BattleResult>& result = Game::LastBattleResult();
    // With AnyResult set, Result is ignored, but the type must still match.
    return result && result->Type == Type && (AnyResult || result->Results == Result);
}

bool ExitFromMode::UpdateShowStatus() {
    const Ref<BattleResult>& result = Game::LastBattleResult();
    return result && !result->OpenWindow && std::ranges::find(Types, result->Type) != Types.end();
}

bool FeatureUnlocked::UpdateShowStatus() {
    // No feature means no, unlike QuestCondition, where a missing condition counts as met.
    return Feature && Feature->IsUnlocked();
}

bool FirstPurchase::UpdateShowStatus() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return false;
    }
    using Status = PurchaseComponent::FirstPurchaseStatus;
    const Status status = profile->Purchases().FirstPurchase();
    // An available offer agrees at every request and leaves the device preference alone; the limit
    // of one show below is for an activated offer.
    if (status == Status::Available) {
        return true;
    }
    if (status != Status::Activated || Preferences::HasKey(FirstPurchaseKey)) {
        return false;
    }
    const FirstPurchaseConfig* config =
        profile->Purchases().Config() ? profile->Purchases().Config()->FirstPurchase.Get() : nullptr;
    if (!config || MainChainLevels::Level() < config->ForceShowAtLevel) {
        return false;
    }
    // Set only after the level check, so asking early does not spend the single show. With
    // ForceShowAtLevel at 5, level 4 refuses and leaves no key, then level 5 sets it and agrees,
    // and later requests stop at the key.
    Preferences::SetInt(FirstPurchaseKey, 1);
    return true;
}

}
