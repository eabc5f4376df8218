/*
 * Describes the frontier pass, answers lookups of its rows and paid tracks, and handles its store
 * product. The product's payload is the pass type written as a number; ParsePayload reads it back
 * both for the analytics detail and for CompleteUnhandledPurchase, which sets the pass on the
 * current player's frontier.
 */
#include "meta/events/frontier/FrontierBattlePassConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartBattlePass.h"
#include "meta/rewards/IReward.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>
#include <charconv>

namespace game {

DESCRIBE(FrontierBattlePassConfig, IBattlePassConfig) {
    FIELD(PassIcon).Optional();
    FIELD(PassTitle);
    FIELD(Rows);
    FIELD(ExtraReward).Optional();
    FIELD(ExtraStepLevels).Optional();
    FIELD(Passes);
    FIELD(PassesWithSale).Optional();
    FIELD(SaleDurationSeconds).Optional();
}

DESCRIBE(FrontierBattlePassInAppConfig, ConfigAssetWithInApp) {}

std::string FrontierBattlePassConfig::Title() const {
    return Localized(PassTitle);
}

const IBattlePassLevelReward* FrontierBattlePassConfig::GetLevelRewards(std::int32_t index) const {
    // Has to come first: without rows the clamp below would get an upper bound of -1.
    if (Rows.empty()) {
        return nullptr;
    }
    const std::int32_t last = LevelCount() - 1;
    // With 10 rows, index -1 gives the first row and index 12 the last.
    return Rows[static_cast<std::size_t>(std::clamp(index, 0, last))].Get();
}

std::int32_t FrontierBattlePassConfig::GetLevelPoints(std::int32_t level) const {
    // Points and levels are the same here: level 7 needs 7 points, and a negative level needs 0.
    return std::max(0, level);
}

const PurchasePassConfig* FrontierBattlePassConfig::GetPurchaseConfig(BattlePassRewardType type, bool withSale) const {
    // There is no fallback between the lists: a type that PassesWithSale lacks gives null during a
    // sale, even if Passes has it.
    const std::vector<PurchasePassConfig>& passes = withSale ? PassesWithSale : Passes;
    for (const PurchasePassConfig& pass : passes) {
        if (pass.Type == type) {
            return &pass;
        }
    }
    return nullptr;
}

Ref<engine::Sprite> FrontierBattlePassConfig::ExtraRewardIcon() const {
    return ExtraReward ? ExtraReward->Icon() : nullptr;
}

std::string FrontierBattlePassInAppConfig::GetAnalyticsId(const std::string&) const {
    // Both tracks share this id; the detail below tells them apart.
    return "FrontierBattlePass";
}

std::string FrontierBattlePassInAppConfig::GetAnalyticsIdDetails(const std::string& payload) const {
    BattlePassRewardType type = BattlePassRewardType::Free;
    if (!ParsePayload(payload, type)) {
        return ConfigAssetWithInApp::GetAnalyticsIdDetails(payload);
    }
    return engine::EnumName(type);
}

void FrontierBattlePassInAppConfig::CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) {
    BattlePassRewardType type = BattlePassRewardType::Free;
    FrontierComponent* frontier = FrontierComponent::Current();
    // Without a current frontier or with an unreadable payload, no pass is set.
    if (!frontier || !ParsePayload(purchase.Payload, type)) {
        return;
    }
    frontier->BattlePass().SetPass(type);
}

bool FrontierBattlePassInAppConfig::ParsePayload(const std::string& payload, BattlePassRewardType& type) {
    int value = 0;
    const char* end = payload.data() + payload.size();
    const auto [rest, error] = std::from_chars(payload.data(), end, value);
    // The whole text must be one number: "2" is accepted, while "2x", " 2" and an empty payload
    // are refused. On refusal the caller's type keeps its value.
    if (error != std::errc{} || rest != end) {
        return false;
    }
    type = static_cast<BattlePassRewardType>(value);
    return true;
}

}
