/*
 * Implements a reward that stands for one of several others, chosen by the player before a
 * purchase. The choice lives in the player preferences as a position in Rewards, not in the
 * object, and the display methods look it up afresh and forward to the chosen reward or fall back
 * to a neutral value. OnBeforePurchase opens the popup that stores the choice, and Add later reads
 * it, clears it and grants that reward.
 */
#include "meta/rewards/kinds/SelectReward.h"

#include "core/assets/PlayerPrefs.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/menu/SelectRewardUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/rewards/RewardsLog.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/shop/Guid.h"

#include <algorithm>

namespace game {

DESCRIBE(SelectReward, IReward) {
    FIELD(Rewards);
    FIELD(SelectRewardKey);
}

// Each object gets its own key by default, so two rewards built separately don't share a choice
// unless their data gives them the same key.
std::string SelectReward::GenerateId() {
    return "SelectReward_" + Guid::NewText();
}

int SelectReward::Index() const {
    // The second argument is what an unset preference reads as, so a key that was never written
    // looks the same as a cleared choice.
    return PlayerPrefsInt(SelectRewardKey, -1).Value();
}

Ref<IReward> SelectReward::Reward() const {
    const int index = Index();
    // A stored position can outlast the list it was made for. With three rewards, a stored 3 fails
    // the test and counts as no choice.
    if (index < 0 || index >= static_cast<int>(Rewards.size())) {
        return nullptr;
    }
    return Rewards[static_cast<size_t>(index)];
}

void SelectReward::OnSelectReward(const Ref<IReward>& reward) {
    const auto found = std::find(Rewards.begin(), Rewards.end(), reward);
    // A reward that isn't in the list stores -1, which also wipes any earlier choice. If equal
    // entries are listed, the first one's position is kept.
    const int index = found == Rewards.end() ? -1 : static_cast<int>(found - Rewards.begin());
    PlayerPrefsInt(SelectRewardKey, -1).Set(index, true);
}

std::string SelectReward::Caption() const {
    const Ref<IReward> chosen = Reward();
    return chosen ? chosen->Caption() : std::string();
}

std::string SelectReward::Description() const {
    const Ref<IReward> chosen = Reward();
    return chosen ? chosen->Description() : std::string();
}

int SelectReward::Amount() const {
    const Ref<IReward> chosen = Reward();
    return chosen ? chosen->Amount() : 1;
}

Ref<IReward> SelectReward::WithAmount(int amount) const {
    // An amount of 1 passes silently; any other is logged and dropped, and the caller still gets a
    // usable copy with the rewards unchanged.
    if (amount != 1) {
        RewardsLog::Error(engine::Format(
            "WithAmount({0}) ignored for {1}: this reward does not support a custom amount", amount, "SelectReward"));
    }
    return Copy();
}

game::Rarity SelectReward::Rarity() const {
    const Ref<IReward> chosen = Reward();
    return chosen ? chosen->Rarity() : game::Rarity::Common;
}

Ref<Sprite> SelectReward::Icon() const {
    const Ref<IReward> chosen = Reward();
    return chosen ? chosen->Icon() : RewardVisuals::RarityBackground(game::Rarity::Common);
}

Ref<Sprite> SelectReward::IconBack() const {
    const Ref<IReward> chosen = Reward();
    return chosen ? chosen->IconBack() : nullptr;
}

Handle<Component> SelectReward::InstantiateCustomUI(Transform& parent, ItemIconUI& icon) const {
    const Handle<ReplaceSelectRewardUI>& badge = UI::Config().ReplaceSelectRewardUI;
    if (!badge) {
        return nullptr;
    }
    const Handle<ReplaceSelectRewardUI> shown = Instantiate(badge, &parent);
    // Init takes a mutable reference while this method is const, hence the cast.
    shown->Init(Ref<SelectReward>(const_cast<SelectReward*>(this)));
    // The chosen reward's own decoration carries the panel, so that the icon keeps both.
    const Ref<IReward> chosen = Reward();
    const Handle<Component> decoration = chosen ? chosen->InstantiateCustomUI(parent, icon) : nullptr;
    if (!decoration) {
        return shown;
    }
    // With a decoration present, the badge becomes its child, so the caller gets one root object
    // back in either case.
    shown->GetTransform().SetParent(&decoration->GetTransform());
    return decoration;
}

FollowUpRewards SelectReward::Add(PlayerProfile& profile, const std::string& source) {
    Ref<IReward> taken = Reward();
    if (!taken && !Rewards.empty()) {
        // Without a valid choice the first reward is granted, so the player gets something
        // whenever the list isn't empty.
        taken = Rewards.front();
    }
    if (!taken) {
        return std::nullopt;
    }
    // The choice must be read before this line, as clearing the preference makes Reward() return
    // none. With a stored 1, Rewards[1] is granted now, and a second grant without a new choice
    // gives Rewards[0].
    PlayerPrefsInt(SelectRewardKey, -1).Set(-1, true);
    taken->Validate(profile, source);
    FollowUpRewards followUps = taken->Add(profile, source);
    // The test is for presence only, so a present but empty list is passed on as well. When there
    // is none, the granted reward itself is returned, which tells the caller what the choice
    // turned into.
    if (followUps) {
        return followUps;
    }
    return RewardList{taken};
}

// True means that a popup is open and onCompleted follows once the player has chosen. False means
// that a choice already exists; onCompleted is then not called, and the caller goes on by itself.
bool SelectReward::OnBeforePurchase(std::function<void()> onCompleted) {
    if (Reward()) {
        return false;
    }
    const Handle<SelectRewardUI> popup = UI::ShowPopup(UI::Config().UI.SelectRewardUI);
    // The callback runs after this method has returned, so it holds a reference that keeps the
    // reward alive until then.
    const Ref<SelectReward> self(this);
    popup->Init(Rewards, nullptr,
                [self, onCompleted](const Ref<IReward>& chosen) {
                    // The choice is stored before onCompleted runs, so that a grant started from
                    // there already finds it.
                    self->OnSelectReward(chosen);
                    if (onCompleted) {
                        onCompleted();
                    }
                },
                false, {});
    return true;
}

Ref<IReward> SelectReward::Copy() const {
    // The copy takes over SelectRewardKey instead of generating one, so it shares the stored
    // choice with the original.
    return New<SelectReward>(*this);
}

}
