#pragma once

#include "meta/mail/MailboxConfig.h"

#include <optional>

// The general-purpose reward providers that mails composed by hand use: an amount of one reward, resources, heroes,
// equipment, pets, chests and mining tools. Payloads that cannot be read yield nothing.

namespace game {

class RewardChestConfig;

/// An amount and a name, the entry of most payload lists.
struct MailboxConfig::ItemWithAmount {
    std::string Name;
    int Amount = 0;
};

struct MailboxConfig::ItemsList {
    std::vector<ItemWithAmount> List;
};

/// The configured reward with the payload's number as its amount: "100".
class MailboxConfig::RewardWithAmountProvider final : public MailboxConfig::IRewardsProvider {
public:
    Ref<IReward> Reward;

    bool UseInAdmin() const override { return true; }
    RewardList GetRewards(const std::string& payload, bool consume) override;
    std::string GetPayloadTemplate() const override { return "100"; }
    bool ValidatePayload(const std::string& payload) const override;

    static std::optional<int> ParseAmount(const std::string& payload);
};

/// Meta resources by id: {"List":[{"Id":"Gold","Amount":1000}]}.
class MailboxConfig::ResourcesProvider final : public MailboxConfig::IRewardsProvider {
public:
    struct Resource {
        std::string Id;
        int Amount = 0;
    };

    struct Resources {
        std::vector<Resource> List;
    };

    bool UseInAdmin() const override { return true; }
    RewardList GetRewards(const std::string& payload, bool consume) override;
    std::string GetPayloadTemplate() const override { return R"({"List":[{"Id":"Gold","Amount":1000}]})"; }
    bool ValidatePayload(const std::string& payload) const override;
};

/// The providers whose payload names things of a configuration: {"List":[{"Name":"HeroName","Amount":1}]}.
class NamedItemsMailProvider : public MailboxConfig::IRewardsProvider {
public:
    bool UseInAdmin() const override { return true; }
    RewardList GetRewards(const std::string& payload, bool consume) override;
    std::string GetPayloadTemplate() const override;
    bool ValidatePayload(const std::string& payload) const override;

protected:
    /// The word of the template: "HeroName".
    virtual std::string TemplateName() const = 0;
    /// Whether the configuration that holds the named things is loaded, so that names can be checked.
    virtual bool CanCheckNames() const = 0;
    /// Whether a thing of that asset name exists; asked only when names can be checked.
    virtual bool IsKnown(const std::string& name) const = 0;
    /// The reward of one entry whose amount is at least 1; none when the name is not known.
    virtual Ref<IReward> MakeReward(const MailboxConfig::ItemWithAmount& item) = 0;
};

class MailboxConfig::HeroesProvider final : public NamedItemsMailProvider {
protected:
    std::string TemplateName() const override { return "HeroName"; }
    bool CanCheckNames() const override;
    bool IsKnown(const std::string& name) const override;
    Ref<IReward> MakeReward(const MailboxConfig::ItemWithAmount& item) override;
};

class MailboxConfig::EquipmentProvider final : public NamedItemsMailProvider {
protected:
    std::string TemplateName() const override { return "WeaponName"; }
    bool CanCheckNames() const override;
    bool IsKnown(const std::string& name) const override;
    Ref<IReward> MakeReward(const MailboxConfig::ItemWithAmount& item) override;
};

class MailboxConfig::PetsProvider final : public NamedItemsMailProvider {
protected:
    std::string TemplateName() const override { return "PetName"; }
    bool CanCheckNames() const override;
    bool IsKnown(const std::string& name) const override;
    Ref<IReward> MakeReward(const MailboxConfig::ItemWithAmount& item) override;
};

class MailboxConfig::ChestsProvider final : public NamedItemsMailProvider {
public:
    /// Not set: the provider grants no chest at all.
    std::optional<std::vector<Ref<RewardChestConfig>>> AvailableChests;

    RewardList GetRewards(const std::string& payload, bool consume) override;

protected:
    std::string TemplateName() const override { return "ChestName"; }
    bool CanCheckNames() const override { return AvailableChests.has_value(); }
    bool IsKnown(const std::string& name) const override;
    Ref<IReward> MakeReward(const MailboxConfig::ItemWithAmount& item) override;
};

/// Mining tools by type (Shovel 0, Drill 1, Tnt 2): {"List":[{"Type":0,"Amount":5}]}.
class MailboxConfig::MiningProvider final : public MailboxConfig::IRewardsProvider {
public:
    struct MiningItem {
        int Type = 0;
        int Amount = 0;
    };

    struct MiningItemsList {
        std::vector<MiningItem> List;
    };

    bool UseInAdmin() const override { return true; }
    RewardList GetRewards(const std::string& payload, bool consume) override;
    std::string GetPayloadTemplate() const override { return R"({"List":[{"Type":0,"Amount":5}]})"; }
    bool ValidatePayload(const std::string& payload) const override;

    static bool IsDefinedType(int type) { return type >= 0 && type <= 2; }
};

}
