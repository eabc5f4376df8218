/*
 * Turns server-sent JSON payloads into changes on a player's profile. A provider's Apply has
 * ReadData parse the payload into its Data record, then hands the content to the matching profile
 * component; FirstPurchaseReward skips the parsing and calls its component directly. The providers
 * hold no state of their own, so what a change does depends on the payload and the profile alone.
 * The descriptions at the top set which JSON fields are read and which may be absent.
 */
#include "meta/server_changes/ServerChanges.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"

namespace game {

DESCRIBE(ServerChanges::Equip::Data) {
    FIELD(Items).Optional();
}

DESCRIBE(ServerChanges::Pets::Data) {
    FIELD(Pets).Optional();
}

DESCRIBE(ServerChanges::Heroes::Data) {
    FIELD(Heroes).Optional();
}

// Id and Amount are not marked optional, unlike the list that holds these entries.
DESCRIBE(ServerChanges::Resources::Resource) {
    FIELD(Id);
    FIELD(Amount);
}

// A payload without Source leaves it an empty string, and the entries are still applied under
// that.
DESCRIBE(ServerChanges::Resources::Data) {
    FIELD(Resources).Optional();
    FIELD(Source).Optional();
}

DESCRIBE(ServerChanges::GrantProduct::Grant) {
    FIELD(Id);
    FIELD(ProductId);
    FIELD(Payload);
    FIELD(Tier);
    FIELD(CountAsPurchase);
}

DESCRIBE(ServerChanges::GrantProduct::Data) {
    FIELD(Grants).Optional();
}

DESCRIBE(ServerChanges::Equip, MailboxConfig::IServerChangeProvider) {}
DESCRIBE(ServerChanges::Pets, MailboxConfig::IServerChangeProvider) {}
DESCRIBE(ServerChanges::Heroes, MailboxConfig::IServerChangeProvider) {}
DESCRIBE(ServerChanges::Resources, MailboxConfig::IServerChangeProvider) {}
DESCRIBE(ServerChanges::GrantProduct, MailboxConfig::IServerChangeProvider) {}
DESCRIBE(ServerChanges::FirstPurchaseReward, MailboxConfig::IServerChangeProvider) {}

namespace ServerChanges {

template <class Record>
std::optional<Record> ReadData(const std::string& data) {
    // The record is local to the try block, so an exception from the parse or the read discards it
    // whole, along with any fields already filled. The failure ends here as a warning, and the
    // caller sees only an empty optional.
    try {
        Record record;
        engine::Serializer::Read(record, engine::Json::Parse(data));
        return record;
    } catch (const std::exception& error) {
        engine::Log::Warning(
            engine::Format("[ServerChanges] a change could not be read and was skipped: {0}", error.what()));
        return std::nullopt;
    }
}

void Equip::Apply(PlayerProfile& profile, const std::string& data) {
    const auto record = ReadData<Data>(data);
    // The empty check also covers a payload without the list, since the field is optional and the
    // vector then stays empty.
    if (!record || record->Items.empty()) {
        return;
    }
    profile.Equip().ApplyServerChange(record->Items);
}

void Pets::Apply(PlayerProfile& profile, const std::string& data) {
    const auto record = ReadData<Data>(data);
    if (!record || record->Pets.empty()) {
        return;
    }
    profile.Pets().ApplyServerChange(record->Pets);
}

void Heroes::Apply(PlayerProfile& profile, const std::string& data) {
    const auto record = ReadData<Data>(data);
    if (!record || record->Heroes.empty()) {
        return;
    }
    profile.Heroes().ApplyServerChange(record->Heroes);
}

void Resources::Apply(PlayerProfile& profile, const std::string& data) {
    const auto record = ReadData<Data>(data);
    if (!record) {
        return;
    }
    ResourcesComponent& resources = profile.Resources();
    // Entries are applied one by one in payload order. With Gold 100 and then Gems 5, AddGold gets
    // 100 and AddGems gets 5, both with the same Source.
    for (const Resource& entry : record->Resources) {
        if (entry.Id == "Gold") {
            resources.AddGold(entry.Amount, record->Source);
        } else if (entry.Id == "Gems") {
            resources.AddGems(entry.Amount, record->Source);
        } else if (resources.Config()) {
            if (Ref<MetaResourceConfig> resource = resources.Config()->GetResource(entry.Id)) {
                resources.AddResource(resource.Get(), entry.Amount, record->Source);
            }
        }
    }
}

void GrantProduct::Apply(PlayerProfile& profile, const std::string& data) {
    const auto record = ReadData<Data>(data);
    if (!record || record->Grants.empty()) {
        return;
    }
    for (const Grant& grant : record->Grants) {
        // The values are matched by position, so their order must follow the members of
        // PurchaseComponent::Grant. The object lives for one loop pass, which makes the pointer
        // given to AddGrant valid only during that call.
        const PurchaseComponent::Grant kept{grant.Id, grant.ProductId, grant.Payload, grant.Tier,
                                            grant.CountAsPurchase};
        profile.Purchases().AddGrant(&kept);
    }
}

void FirstPurchaseReward::Apply(PlayerProfile& profile, const std::string&) {
    profile.Purchases().GrantFirstPurchaseReward();
}

}

}
