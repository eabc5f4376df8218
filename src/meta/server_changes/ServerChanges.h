#pragma once

#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/HeroItem.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/pets/PetItem.h"

#include <optional>

// The changes that the server can make to a player's record, each applied by the provider of its id. A payload that
// cannot be read, or a missing or empty list, changes nothing.

namespace game::ServerChanges {

/// The payload read whole into its record, or none: no partly read record is ever applied.
template <class Record>
std::optional<Record> ReadData(const std::string& data);

/// Equipment items in their saved form.
class Equip final : public MailboxConfig::IServerChangeProvider {
public:
    struct Data {
        std::vector<Ref<EquipmentItem>> Items;
    };

    std::string Id() const override { return "Equip"; }
    void Apply(PlayerProfile& profile, const std::string& data) override;
};

/// Pets in their saved form.
class Pets final : public MailboxConfig::IServerChangeProvider {
public:
    struct Data {
        std::vector<Ref<PetItem>> Pets;
    };

    std::string Id() const override { return "Pets"; }
    void Apply(PlayerProfile& profile, const std::string& data) override;
};

/// Heroes in their saved form.
class Heroes final : public MailboxConfig::IServerChangeProvider {
public:
    struct Data {
        std::vector<Ref<HeroItem>> Heroes;
    };

    std::string Id() const override { return "Heroes"; }
    void Apply(PlayerProfile& profile, const std::string& data) override;
};

/// Gold, gems and meta resources by id, booked under the change's source.
class Resources final : public MailboxConfig::IServerChangeProvider {
public:
    struct Resource {
        std::string Id;
        int Amount = 0;
    };

    struct Data {
        std::vector<Resource> Resources;
        std::string Source;
    };

    std::string Id() const override { return "Resources"; }
    void Apply(PlayerProfile& profile, const std::string& data) override;
};

/// Products granted as if bought.
class GrantProduct final : public MailboxConfig::IServerChangeProvider {
public:
    struct Grant {
        std::string Id;
        std::string ProductId;
        std::string Payload;
        int Tier = 0;
        bool CountAsPurchase = false;
    };

    struct Data {
        std::vector<Grant> Grants;
    };

    std::string Id() const override { return "GrantProduct"; }
    void Apply(PlayerProfile& profile, const std::string& data) override;
};

/// The first-purchase rewards; the payload is not read.
class FirstPurchaseReward final : public MailboxConfig::IServerChangeProvider {
public:
    struct Data {};

    std::string Id() const override { return "FirstPurchaseReward"; }
    void Apply(PlayerProfile& profile, const std::string& data) override;
};

}
