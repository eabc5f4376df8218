/*
 * Bundles several rewards under one caption, description, rarity and icon. Add passes the contents
 * through validation, grants them together and returns what AddAll hands back. Before a purchase,
 * OnBeforePurchase asks each content whether it has to wait and joins their answers into a single
 * completion.
 */
#include "meta/rewards/kinds/ListReward.h"

#include "core/assets/Cells.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/rewards/RewardsExtension.h"
#include "meta/rewards/RewardsLog.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/TextTables.h"

namespace game {

DESCRIBE(ListReward, IReward) {
    FIELD_AS("Caption", _caption);
    FIELD_AS("Description", _description);
    FIELD_AS("Rarity", _rarity);
    FIELD_AS("Icon", _icon).Optional();
    FIELD(Rewards);
}

std::string ListReward::Caption() const {
    return Localized(_caption);
}

std::string ListReward::Description() const {
    return Localized(_description);
}

Ref<IReward> ListReward::WithAmount(int amount) const {
    if (amount != 1) {
        RewardsLog::Error(engine::Format(
            "WithAmount({0}) ignored for {1}: this reward does not support a custom amount", amount, "ListReward"));
    }
    return Copy();
}

Ref<Sprite> ListReward::IconBack() const {
    return RewardVisuals::RarityBackground(_rarity);
}

FollowUpRewards ListReward::Add(PlayerProfile& profile, const std::string& source) {
    RewardsExtension::Validate(Rewards, profile, source);
    return RewardsExtension::AddAll(Rewards, profile, source);
}

bool ListReward::OnBeforePurchase(std::function<void()> onCompleted) {
    // The count holds one more while the contents are asked, so that a choice made at once cannot finish early.
    const Ref<Cells::Ref<int>> pending = New<Cells::Ref<int>>();
    pending->Value = 1;
    const auto onOneCompleted = [pending, onCompleted]() {
        // The count is shared through the captured reference, so it outlives the method for
        // contents that complete later.
        pending->Value -= 1;
        if (pending->Value == 0) {
            onCompleted();
        }
    };
    for (const Ref<IReward>& reward : Rewards) {
        // Counted before the call, because the content may complete inside it. With two contents
        // of which the first waits, the count goes 1, 2, 3, back to 2, then 1 after the loop; the
        // later callback brings it to 0 and runs onCompleted.
        pending->Value += 1;
        if (!reward->OnBeforePurchase(onOneCompleted)) {
            pending->Value -= 1;
        }
    }
    pending->Value -= 1;
    // False also when every waiting content completed during the loop. onCompleted is not called
    // then, so the caller has to go by the result.
    return pending->Value > 0;
}

Ref<IReward> ListReward::Copy() const {
    return New<ListReward>(*this);
}

void ListReward::CheckContent() const {
    // Both fields hold text keys, which Caption and Description look up.
    TextTables::RequireKey(_caption);
    TextTables::RequireKey(_description);
}

}
