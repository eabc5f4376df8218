/*
 * Fills an information popup with the odds of a configured chest type. On creation it finds the
 * chest by GachaId and pairs its items with the panels by position, and Fill writes one panel from
 * the reward's probabilities.
 */
#include "meta/gacha/GachaChestInfoUI.h"

#include "core/components/display/ViewHolders.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/gacha/GachaComponent.h"
#include "meta/gacha/GachaConfig.h"
#include "meta/menu/IIconUIData.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/generators/RewardChestConfig.h"
#include "meta/rewards/kinds/ChestReward.h"

namespace game {

DESCRIBE(GachaChestInfoUI::ChestPanel) {
    FIELD(Items);
}

DESCRIBE(GachaChestInfoUI, Component) {
    FIELD(GachaId);
    FIELD(Panels);
}

void GachaChestInfoUI::WhenCreated() {
    const Ref<GachaConfig>& config = HasProfile() ? Profile().Gacha().Config() : nullptr;
    const GachaConfig::GachaData* chest = config ? config->Find(GachaId) : nullptr;
    if (!chest) {
        return;
    }
    // Stops at the shorter of the two lists: with 3 items and 2 panels, the third item is not
    // shown. The order of Panels has to follow the order of the items in the config.
    for (size_t index = 0; index < chest->Items.size() && index < Panels.size(); ++index) {
        if (const Ref<IReward>& reward = chest->Items[index].Reward) {
            Fill(Panels[index], *reward);
        }
    }
}

// A reward that is not a chest, or a chest that gives no odds, counts as 0 entries, so all views
// of the panel are hidden. With 5 views and 3 odds the last two are hidden; odds beyond the number
// of views are left out.
void GachaChestInfoUI::Fill(const ChestPanel& panel, const IReward& reward) {
    const auto* chest = dynamic_cast<const ChestReward*>(&reward);
    const std::optional<IRewardGenerator::Probabilities> odds =
        chest && chest->Chest() ? chest->Chest()->GetRewardProbabilities() : std::nullopt;
    const size_t count = odds ? odds->size() : 0;
    for (size_t index = 0; index < panel.Items.size(); ++index) {
        const Handle<TextWithIconUI>& view = panel.Items[index];
        if (!view) {
            continue;
        }
        view->GetSceneObject().SetActive(index < count);
        if (index < count) {
            const auto& [item, chance] = (*odds)[index];
            view->SetTo(item ? item->IconUI() : nullptr, Format("{0}%", chance));
        }
    }
}

void GachaChestInfoUI::Close() {
    Destroy(GetSceneObject());
}

}
