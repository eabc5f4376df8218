/*
 * Sends the icons of a grant to their counters. The Init with a lookup groups the rewards by fly
 * effect and staggers the groups; each group then goes through the other Init, which shares out
 * the icons, shows the total, finds the receiver and spawns the elements one after another.
 * Receivers still being waited for are kept in Recievers. OnCompleteReceive takes a finished one
 * out, and once none is left the object is destroyed after DestroyTimeIfNoRecievers.
 */
#include "meta/menu/ResourcesFlyEffectUI.h"

#include "core/components/display/ViewHolders.h"
#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/menu/ResourcesFlyEffectElementUI.h"
#include "meta/menu/ResourcesFlyRecieverUI.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"

#include <algorithm>
#include <numeric>

namespace game {

namespace {

/// A point far off the screen, for icons that no counter receives.
constexpr float FarAway = 10000.0f;

struct Group {
    Ref<ResourceFlyEffectConfig> Config;
    std::vector<Ref<IReward>> Rewards;
};

/// By fly effect, in the order their effects first occur, then stably by the effects' sort order.
std::vector<Group> GroupsOf(const std::vector<Ref<IReward>>& rewards) {
    std::vector<Group> groups;
    for (const Ref<IReward>& reward : rewards) {
        const Ref<ResourceFlyEffectConfig> config = reward->FlyConfig();
        if (!config) {
            continue;
        }
        const auto found = std::ranges::find(groups, config, &Group::Config);
        if (found == groups.end()) {
            groups.push_back({config, {reward}});
        } else {
            found->Rewards.push_back(reward);
        }
    }
    // Effects A, B and C with sort orders 2, 1 and 2 fly as B, A, C.
    std::ranges::stable_sort(groups, {}, [](const Group& group) { return group.Config->SortOrder; });
    return groups;
}

}

DESCRIBE(ResourcesFlyEffectUI::Target) {
    FIELD(Name);
    FIELD(Reciever);
}

DESCRIBE(ResourcesFlyEffectUI, Component) {
    FIELD(Targets).Optional();
    FIELD(MaxCount);
    FIELD(SublingIndex);
    FIELD(DelayBetweenRewards);
    FIELD(DestroyTimeIfNoRecievers);
}

void ResourcesFlyEffectUI::Init(TargetLookup lookup, std::vector<Ref<IReward>> rewards,
                                Handle<engine::Transform> parent) {
    GetTargetDelegate = std::move(lookup);
    // A destruction may already be due from an earlier grant; it is called off so that it does not
    // cut this one short.
    CancelCall(&ResourcesFlyEffectUI::Complete);
    // Without a parent the icons start at this object's own origin.
    Vector3 start;
    if (parent) {
        start = GetTransform().InverseTransformPoint(parent->Position());
    }
    StartRoutine(FlyGroups(std::move(rewards), start));
}

void ResourcesFlyEffectUI::Init(std::vector<Ref<IReward>> rewards, Ref<ResourceFlyEffectConfig> config,
                                Vector3 startPosition) {
    // Each reward is listed once for each of its icons: counts of 2 and 1 give A, A, B. The place
    // in that list then serves as the icon's index for its delay and its angle.
    const std::vector<int> counts = ElementCounts(rewards, MaxCount);
    std::vector<Ref<IReward>> elements;
    for (size_t index = 0; index < rewards.size(); ++index) {
        elements.insert(elements.end(), counts[index], rewards[index]);
    }
    // The total covers the full amounts and not the icons, so an amount of 500 flown as 10 icons
    // still reads +500.
    const int amount = std::accumulate(rewards.begin(), rewards.end(), 0,
                                       [](int sum, const Ref<IReward>& reward) { return sum + reward->Amount(); });
    ShowAmount(config, amount, startPosition);
    Handle<ResourcesFlyRecieverUI> reciever;
    if (config->Reciever) {
        if (const Handle<SceneObject> located = config->Reciever->Locate(*this)) {
            reciever = located->GetComponent<ResourcesFlyRecieverUI>();
        }
    }
    if (reciever) {
        // The receiver is told both the amount and the number of icons, since each icon that lands
        // reports to it by a plain Recieve without an amount.
        reciever->Show(amount, static_cast<int>(elements.size()));
        reciever->OnCompleted.Add(this, &ResourcesFlyEffectUI::OnCompleteReceive);
        Recievers.push_back(reciever);
    }
    // The target is worked out once for the group, so without a receiver all its icons head for
    // the same far point.
    const Vector3 target = TargetPositionOf(reciever);
    const int count = static_cast<int>(elements.size());
    for (int index = 0; index < count; ++index) {
        const float delay = config->DelayOfElement(index);
        StartRoutine(SpawnElement(delay, elements[index], config, reciever, startPosition, target, index, count));
    }
}

// The delegate is asked first; the Targets list serves when there is no delegate or it finds
// nothing. The first entry of a name wins, and an unknown name gives an empty handle.
Handle<ResourcesFlyRecieverUI> ResourcesFlyEffectUI::GetTarget(const std::string& name) const {
    if (GetTargetDelegate) {
        if (const Handle<ResourcesFlyRecieverUI> found = GetTargetDelegate(name)) {
            return found;
        }
    }
    for (const Target& target : Targets) {
        if (target.Name == name) {
            return target.Reciever;
        }
    }
    return {};
}

void ResourcesFlyEffectUI::OnCompleteReceive(ResourcesFlyRecieverUI& reciever) {
    // A subscription serves for one completion; the next Init that uses this receiver subscribes
    // again.
    reciever.OnCompleted.Remove(this, &ResourcesFlyEffectUI::OnCompleteReceive);
    const auto found = std::ranges::find(Recievers, Handle<ResourcesFlyRecieverUI>(&reciever));
    if (found != Recievers.end()) {
        Recievers.erase(found);
    }
    if (Recievers.empty()) {
        // The wait begins only when the last outstanding receiver has finished, and an Init with a
        // lookup can still cancel it.
        CallAfter(DestroyTimeIfNoRecievers, &ResourcesFlyEffectUI::Complete);
    }
}

void ResourcesFlyEffectUI::Complete() {
    Destroy(GetSceneObject());
}

/// Passes over the rewards, one icon each, while the budget lasts; the budget is looked at only between passes.
std::vector<int> ResourcesFlyEffectUI::ElementCounts(const std::vector<Ref<IReward>>& rewards, int maxCount) {
    std::vector<int> counts(rewards.size(), 0);
    int total = 0;
    bool anyLeft = !rewards.empty();
    // Amounts 5 and 2 with a maxCount of 3 give 1 and 1 after the first pass; the total of 2
    // allows a second, which is finished and gives 2 and 2, one icon over the budget.
    while (total < maxCount && anyLeft) {
        anyLeft = false;
        for (size_t index = 0; index < rewards.size(); ++index) {
            if (counts[index] < rewards[index]->Amount()) {
                ++counts[index];
                ++total;
            }
            // This ends the loop when the amounts run out before the budget: 1 and 2 with a
            // maxCount of 10 stop at 3 icons, where the total alone would keep it going for ever.
            anyLeft = anyLeft || counts[index] < rewards[index]->Amount();
        }
    }
    return counts;
}

// The rewards are taken by value, since the routine goes on after Init has returned.
Routine ResourcesFlyEffectUI::FlyGroups(std::vector<Ref<IReward>> rewards, Vector3 startPosition) {
    co_yield NextFrame;
    const std::vector<Group> groups = GroupsOf(rewards);
    for (size_t index = 0; index < groups.size(); ++index) {
        // The first group has no delay of its own; at 0.5 s between rewards the third waits 1 s.
        const float delay = DelayBetweenRewards * static_cast<float>(index);
        StartRoutine(FlyGroupLater(delay, groups[index].Rewards, groups[index].Config, startPosition));
    }
}

Routine ResourcesFlyEffectUI::FlyGroupLater(float delay, std::vector<Ref<IReward>> rewards,
                                            Ref<ResourceFlyEffectConfig> config, Vector3 startPosition) {
    if (delay > 0.0f) {
        co_yield WaitRealSeconds(delay);
    }
    Init(std::move(rewards), std::move(config), startPosition);
}

Routine ResourcesFlyEffectUI::SpawnElement(float delay, Ref<IReward> reward, Ref<ResourceFlyEffectConfig> config,
                                           Handle<ResourcesFlyRecieverUI> reciever, Vector3 startPosition,
                                           Vector3 targetPosition, int index, int count) {
    if (delay > 0.0f) {
        co_yield WaitRealSeconds(delay);
    }
    if (!config->Template) {
        co_return;
    }
    const Handle<ResourcesFlyEffectElementUI> element =
        Instantiate(config->Template, &GetTransform())->GetComponent<ResourcesFlyEffectElementUI>();
    // Each icon is put at the same index, so a later one goes in before the earlier ones instead
    // of after them.
    if (config->InvertOrder) {
        element->GetTransform().SetSiblingIndex(SublingIndex);
    }
    // The position has to be set first, because the element's Init takes the current local
    // position as its start.
    element->GetTransform().SetLocalPosition(startPosition);
    element->Init(reward->Icon(), config, reciever, targetPosition, index, count);
}

void ResourcesFlyEffectUI::ShowAmount(const Ref<ResourceFlyEffectConfig>& config, int amount, Vector3 startPosition) {
    if (!config->AmountTemplate) {
        return;
    }
    const Handle<SceneObject> label = Instantiate(config->AmountTemplate, &GetTransform());
    label->GetTransform().SetLocalPosition(startPosition);
    // A template without a TextUI is still shown, only without the number.
    if (const Handle<TextUI> text = label->GetComponent<TextUI>()) {
        text->SetText("+" + StringExtensions::ToCurrenyString(amount));
    }
}

/// Without a counter, the icons fly off the screen at a random angle.
Vector3 ResourcesFlyEffectUI::TargetPositionOf(const Handle<ResourcesFlyRecieverUI>& reciever) const {
    if (reciever) {
        return GetTransform().InverseTransformPoint(reciever->GetTarget().Position());
    }
    const float angle = MinMax{0.0f, 360.0f}.GetRandom();
    // One is the diagonal (1, 1), so the point lies about 14142 units away, whatever the angle.
    const Vector2 away = Vector2::One.Rotated(angle) * FarAway;
    return {away.X, away.Y, 0.0f};
}

void ResourcesFlyEffectUI::WhenDestroyed() {
    // A receiver can outlive this object, so those still waited for must no longer call back into
    // it; one that is already gone is skipped.
    for (const Handle<ResourcesFlyRecieverUI>& reciever : Recievers) {
        if (reciever) {
            reciever->OnCompleted.Remove(this, &ResourcesFlyEffectUI::OnCompleteReceive);
        }
    }
}

}
