/*
 * Draws the donation screen from the clan component's counters and prices, and makes a donation on
 * request. Refresh re-reads everything shown, on creation, on enabling, after a donation and on
 * the clan's fee-changed event, so no donation count is kept here. The listener is added on
 * enabling and removed on disabling. The rank part is drawn last and skips widgets that are not
 * set.
 */
#include "meta/clans/ui/ClanFeeUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/ui/ClanFeeProgressPanelUI.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/PriceIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/WalletPrices.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/tooltips/TextWithTitleTooltip.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanFeeUI, BehaviourWithPlayerProfile) {
    FIELD(AttempsText);
    FIELD(FreeButton);
    FIELD(PaidButton);
    FIELD(Price);
    FIELD(Rewards);
    FIELD(TodayProgress).Optional();
    FIELD(RankProgressFill).Optional();
    FIELD(RankProgressText).Optional();
    FIELD(RankProgressFormat);
    FIELD(RankIcon).Optional();
    FIELD(RankTooltip).Optional();
    METHOD(Fee);
}

// Index 1 with a next rank shows 2, while a top index of 4 stays 4. An index of -1 with a next
// rank gives 0.
int ClanFeeUI::ShownRankIndex(int currentRankIndex, bool hasNextRank) {
    return hasNextRank ? std::max(0, currentRankIndex + 1) : currentRankIndex;
}

void ClanFeeUI::WhenCreated() {
    Refresh();
}

void ClanFeeUI::WhenEnabled() {
    Refresh();
    Profile().Clan().OnFeeChanged.Add(this, &ClanFeeUI::Refresh);
}

void ClanFeeUI::WhenDisabled() {
    if (HasProfile()) {
        Profile().Clan().OnFeeChanged.Remove(this, &ClanFeeUI::Refresh);
    }
}

void ClanFeeUI::Refresh() {
    ClanComponent& clan = Profile().Clan();
    const ClanConfig& config = *clan.Config();
    const int used = clan.FeeAttemps();
    // One counter covers free and paid donations. With 5 attempts of which 1 is free, one use
    // leaves 4 and swaps the free button for the paid one; after 5 the paid button stays visible
    // but cannot be pressed.
    AttempsText->SetText(Localized("common.chances_left", config.FeeAttemps - used));
    FreeButton->SetActive(used < config.FeeFreeAttemps);
    PaidButton->GetSceneObject().SetActive(used >= config.FeeFreeAttemps);
    PaidButton->SetInteractable(used < config.FeeAttemps);
    // The price is filled in even while the free button shows, so the clan component has to supply
    // one in that state too.
    Price->Init(static_cast<const IPrice&>(*clan.GetFeePrice()));
    Rewards->Init(config.FeeRewards, true);
    if (TodayProgress) {
        TodayProgress->Init(clan.FeeToday(), &config.FeeProgress, config.FeeProgress.FinalReward);
    }
    RefreshRank();
}

void ClanFeeUI::Fee() {
    const Ref<ReceivedRewards> received = Profile().Clan().MakeFee();
    UI::ShowRewards(received.Get());
    // Redraws directly, without depending on the fee event having fired.
    Refresh();
}

void ClanFeeUI::RefreshRank() {
    ClanComponent& clan = Profile().Clan();
    const ClanConfig& config = *clan.Config();
    const ClanComponent::RankProgress progress = clan.GetMyRankProgress();
    if (RankProgressFill) {
        RankProgressFill->SetMaxValue(1.0f);
        RankProgressFill->SetValue(progress.Normalized);
    }
    if (RankProgressText) {
        // At the top rank there is no threshold to compare with, so the points stand alone:
        // 120/200 becomes plain 120.
        RankProgressText->SetText(progress.HasNextRank
                                      ? engine::Format(RankProgressFormat, progress.Points, progress.NextRankThreshold)
                                      : engine::Format("{0}", progress.Points));
    }
    const int rank = ShownRankIndex(progress.CurrentRankIndex, progress.HasNextRank);
    if (RankIcon && !config.ClanMemberIcons.empty()) {
        // Clamping keeps the lookup inside the list: with 4 icons, rank 6 uses icon 3 and rank -1
        // uses icon 0.
        const int last = static_cast<int>(config.ClanMemberIcons.size()) - 1;
        RankIcon->SetSprite(config.ClanMemberIcons[std::clamp(rank, 0, last)]);
    }
    if (RankTooltip) {
        RankTooltip->SetTo(Localized(engine::Format("clan.rank.{0}", rank)), Localized("clan.rank.tooltip"));
    }
}

}
