/*
 * Draws the clan's fee progress as one overall bar and a row of sectors, each with its own fill,
 * reward and lock. Init limits the count to the configured range, StateOf works out a sector's
 * state from it without touching widgets, and ShowSector puts that state on screen. Widgets marked
 * optional may be missing from a layout and are tested before use.
 */
#include "meta/clans/ui/ClanFeeProgressPanelUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "meta/menu/ItemIconUI.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanFeeProgressPanelUI::SectorView) {
    FIELD(Fill).Optional();
    FIELD(RewardIcon).Optional();
    FIELD(RewardAmountText).Optional();
    FIELD(LockedOverlay).Optional();
}

DESCRIBE(ClanFeeProgressPanelUI, Component) {
    FIELD(OverallFill).Optional();
    FIELD(OverallText).Optional();
    FIELD(OverallFormat);
    FIELD(Sectors);
    FIELD(FinalRewardIcon).Optional();
    FIELD(FinalLockedOverlay).Optional();
}

int ClanFeeProgressPanelUI::ShownCount(int count, const ClanConfig::FeeProgressConfig& config) {
    // The upper bound is at least 1, so a maximum of zero cannot cause a division by zero in Init.
    return std::clamp(count, 0, std::max(config.MaxFeeCount, 1));
}

ClanFeeProgressPanelUI::SectorState ClanFeeProgressPanelUI::StateOf(int sector, int shown,
                                                                    const ClanConfig::FeeProgressConfig& config) {
    const int start = config.GetSectorFromCount(sector);
    // At least 1, as it divides the fill below.
    const int span = std::max(config.Sectors[sector].ToCount - start, 1);
    SectorState state;
    // For a sector from 10 to 20, a count of 14 gives 4 / 10 = 0.4; a count of 25 is held at 10 /
    // 10, and one of 7 at 0.
    state.Fill = static_cast<float>(std::clamp(shown - start, 0, span)) / static_cast<float>(span);
    // Reaching the start is not enough: a sector from 10 is locked at 10 and opens at 11.
    state.Locked = start >= shown;
    state.Amount = state.Locked ? 0 : config.GetSectorAmount(sector, shown);
    return state;
}

void ClanFeeProgressPanelUI::Init(int count, const ClanConfig::FeeProgressConfig* config,
                                  const RewardList& finalRewards) {
    if (!config) {
        return;
    }
    const int max = std::max(config->MaxFeeCount, 1);
    const int shown = ShownCount(count, *config);
    if (OverallFill) {
        OverallFill->SetMaxValue(1.0f);
        OverallFill->SetValue(static_cast<float>(shown) / static_cast<float>(max));
    }
    if (OverallText) {
        OverallText->SetText(engine::Format(OverallFormat, std::min(count, max), max));
    }
    // Views and configured sectors may differ in number; only pairs are drawn, and surplus views
    // stay as they are.
    const size_t sectors = std::min(Sectors.size(), config->Sectors.size());
    for (size_t index = 0; index < sectors; ++index) {
        const int sector = static_cast<int>(index);
        ShowSector(Sectors[index], StateOf(sector, shown, *config), config->Sectors[index].RewardPerFee);
    }
    if (FinalLockedOverlay) {
        FinalLockedOverlay->SetActive(shown < max);
    }
    // Only the first of the final rewards has an icon to go to; an empty list or a null entry
    // leaves it unchanged.
    if (FinalRewardIcon && !finalRewards.empty() && finalRewards.front()) {
        FinalRewardIcon->Init(finalRewards.front());
    }
}

void ClanFeeProgressPanelUI::ShowSector(const SectorView& view, const SectorState& state,
                                        const Ref<IReward>& reward) const {
    if (view.Fill) {
        view.Fill->SetMaxValue(1.0f);
        view.Fill->SetValue(state.Fill);
    }
    if (view.LockedOverlay) {
        view.LockedOverlay->SetActive(state.Locked);
    }
    if (view.RewardIcon && reward) {
        // The reward configured per fee is shown with the sector's amount in place of its own,
        // which is 0 while locked.
        view.RewardIcon->Init(reward->WithAmount(state.Amount));
    }
    if (view.RewardAmountText) {
        view.RewardAmountText->GetSceneObject().SetActive(!state.Locked);
        view.RewardAmountText->SetText(StringExtensions::ToCurrenyString(state.Amount));
    }
}

}
