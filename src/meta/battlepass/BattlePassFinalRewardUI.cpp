/*
 * Draws the extra reward's cell from the state of the pass it is given. Init picks one of three
 * looks, collected, available or still filling, and a tap on the collect button goes up to the
 * enclosing pass window, which does the collecting. The cell keeps no copy of the pass, so it
 * shows new progress only after another Init.
 */
#include "meta/battlepass/BattlePassFinalRewardUI.h"

#include "engine/format/Format.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "meta/battlepass/BattlepassUI.h"
#include "meta/battlepass/IBattlePass.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(BattlePassFinalRewardUI, engine::ListCell) {
    FIELD(CollectButton);
    FIELD(Description);
    FIELD(FullBack);
    FIELD(Lock);
    FIELD(Progress);
    FIELD(ProgressText);
    FIELD(ProgressIcon);
    FIELD(LockedSafe);
    FIELD(AvailableSafe);
    FIELD(CollectedSafe);
    FIELD(LockedTextKey);
    FIELD(UnlockedTextKey);
    FIELD(CollectedTextKey);
}

void BattlePassFinalRewardUI::WhenCreated() {
    CollectButton->onClick().Add(this, &BattlePassFinalRewardUI::CollectExtra);
}

void BattlePassFinalRewardUI::CollectExtra() {
    if (const Handle<BattlepassUI> window = GetComponentInParent<BattlepassUI>()) {
        window->OnCollectExtra();
    }
}

// Both paths set the same objects on or off, so a cell that is initialised again keeps nothing
// from its earlier look. An object added to one path needs a setting in the other.
void BattlePassFinalRewardUI::Init(Handle<IBattlePass> pass) {
    const bool unlocked = pass->IsExtraRewardUnlocked();
    const bool available = pass->IsExtraRewardAvailable();
    // Collected wins over the other states and returns early, leaving the bar's value and text
    // untouched since the bar is hidden.
    if (pass->IsExtraRewardCollected()) {
        Description->SetText(Localized(CollectedTextKey));
        Lock->SetActive(false);
        CollectButton->GetSceneObject().SetActive(false);
        Progress->GetSceneObject().SetActive(false);
        LockedSafe->SetActive(false);
        AvailableSafe->SetActive(false);
        FullBack->SetActive(true);
        CollectedSafe->SetActive(true);
        return;
    }
    if (unlocked) {
        Description->SetText(Localized(UnlockedTextKey, pass->GetExtraRewardAmountPerPoint()));
    } else {
        Description->SetText(Localized(LockedTextKey));
    }
    Lock->SetActive(!unlocked);
    CollectButton->GetSceneObject().SetActive(available);
    FullBack->SetActive(available);
    Progress->GetSceneObject().SetActive(true);
    ProgressIcon->SetSprite(pass->Config().ExtraRewardIcon());
    const int32_t cost = pass->GetExtraRewardCost();
    float share = 0.0f;
    // A cost below 1 leaves the bar empty and avoids dividing by zero.
    if (cost >= 1) {
        share = static_cast<float>(pass->GetExtraRewardProgress()) / static_cast<float>(cost);
    }
    share = std::clamp(share, 0.0f, 1.0f);
    Progress->SetValue(share);
    const int32_t amount = pass->Config().ExtraRewardAmount();
    // The text counts in units of the reward, not in points: with cost 200, progress 50 and amount
    // 1000 the share is 0.25 and the text reads "250/1000". Rounding down keeps the full amount
    // from showing before the bar is full.
    const auto shown = static_cast<int32_t>(std::floor(share * static_cast<float>(amount)));
    ProgressText->SetText(Format("{0}/{1}", shown, amount));
    LockedSafe->SetActive(!available);
    AvailableSafe->SetActive(available);
    CollectedSafe->SetActive(false);
}

}
