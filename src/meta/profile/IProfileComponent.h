#pragma once

#include "engine/reflect/TypeInfo.h"

#include <string>
#include <vector>

namespace engine {
class Asset;
}

namespace game {

class IPurchaseProduct;
class PlayerProfile;
class ProfileComponentModelContainer;

namespace Purchaser {
struct Purchase;
}

/// The configuration assets that a profile's components pick theirs from, in the order of the game configuration.
using ProfileConfigs = std::vector<Ref<Asset>>;

/// The lifecycle of a profile component. The profile calls each operation on every component in slot order
/// (ProfileComponents.def). A component may belong to a short-lived profile that is never the current one: Init,
/// Load and BeforeSave use the profile they are given, never the current player's.
class IProfileComponent : public virtual Object {
public:
    /// Once, after every component of the profile exists and every sibling slot is filled.
    virtual void Init(ProfileComponentModelContainer& data, const ProfileConfigs& configs) = 0;
    /// When the profile is loaded: the live one and the temporary ones that the cloud save builds.
    virtual void Load() = 0;
    /// Once for the live profile, after its load.
    virtual void GameStart() = 0;
    /// Inside the load, only when the record was last stored by another application version.
    virtual void UpdateVersion(const std::string& from, const std::string& to) = 0;
    /// At the start of every save, before the models are gathered into the record.
    virtual void BeforeSave() = 0;
    /// When the application comes back after a pause that the trusted clock counts as long.
    virtual void ReturnAfterLongPause() = 0;
    virtual void BeforeMainMenuLoaded() = 0;
    virtual void OnMainMenuLoaded() = 0;
    /// After the battle scene has loaded and the loading screen is hidden.
    virtual void OnBattleLoaded() = 0;
    /// Once, when the profile creates the component, before any sibling slot is filled.
    virtual void SetProfile(PlayerProfile& profile) = 0;
    /// What the component sells; empty when it sells nothing.
    virtual std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() { return {}; }
    /// Grants a completed purchase if it is this component's, and says whether it did.
    virtual bool CompletePurchase(IPurchaseProduct& product, const Purchaser::Purchase& purchase);
    /// The type of configuration asset that the component takes from the list; null when it takes none.
    virtual const TypeInfo* ConfigType() const { return nullptr; }
};

}
