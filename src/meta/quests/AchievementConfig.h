#pragma once

#include "core/components/lifetime/AssetIdCounter.h"
#include "core/services/OnPreprocessBuildConfigAsset.h"
#include "engine/reflect/Asset.h"
#include "meta/quests/achievements/IAchievementConfig.h"

#include <string>
#include <vector>

namespace game {

/// An achievement authored as an asset: what it counts, how much, what it pays, and its description. Features that
/// name an achievement (an avatar's or a frame's unlock) hold one of these.
class AchievementConfig : public Asset, public IAchievementConfig {
public:
    std::string DescriptionKey;
    std::vector<std::string> DescriptionParams;  ///< Format arguments of the description; may be empty.

    int Id() const override { return _id; }
    /// The asset's name.
    std::string Name() const override;
    float RequiredAmount() const override { return _requiredAmount; }
    /// The type itself when it is a value, else the custom amount, which may be none.
    Ref<IAchievementValue> Required() const override;
    Ref<IAchievementType> Type() const override { return _type; }
    const std::vector<Ref<IReward>>& Rewards() const override { return _rewards; }
    std::string GroupId() const override { return _groupId; }
    std::string GetDescription(const Achievement* achievement = nullptr) const override;
    OpenWindowType GoNowType() const override { return _goNowType; }

    void SetId(int id) { _id = id; }
    void SetRequiredAmount(float amount) { _requiredAmount = amount; }
    void SetType(Ref<IAchievementType> type) { _type = std::move(type); }
    void SetCustomRequiredAmount(Ref<IAchievementValue> value) { _customRequiredAmount = std::move(value); }
    void SetRewards(std::vector<Ref<IReward>> rewards) { _rewards = std::move(rewards); }

    /// Whether the editor asks for a fixed amount: no custom amount, and the type is not a value.
    bool ShowAmount() const;
    /// Whether the editor offers a custom amount: the type is not a value.
    bool ShowCustomAmount() const;

private:
    DESCRIBED;

    int _id = 0;
    std::string _groupId;
    float _requiredAmount = 1.0f;
    Ref<IAchievementValue> _customRequiredAmount;
    Ref<IAchievementType> _type;
    std::vector<Ref<IReward>> _rewards;
    OpenWindowType _goNowType = OpenWindowType::None;
};

/// The catalogue of achievement assets, from which unique ids are drawn; nothing reads it while the game runs.
class AchievementsConfig final : public OnPreprocessBuildConfigAsset {
public:
    AssetIdCounter Ids;  ///< Ids start at 1.
    std::vector<Ref<AchievementConfig>> AllAchievements;

    void OnPreprocessBuild() override {}
};

}
