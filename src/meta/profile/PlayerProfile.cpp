#include "meta/profile/PlayerProfile.h"

#include "engine/build_info/BuildInfo.h"
#include "engine/object/Log.h"
#include "meta/abtests/ABTestComponent.h"
#include "meta/ads/Ads.h"
#include "meta/analytics/Analytics.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/profile/ProfileComponentWithData.h"
#include "meta/profile/ProfileModel.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/SignalRequests.h"

namespace game {

PlayerProfile::PlayerProfile(std::string playfabId, Ref<ProfileModel> data, ProfileConfigs configs)
    : _playfabId(std::move(playfabId)), _admin(data->Admin), _data(std::move(data)) {
    MakeComponents();
    WireComponents();
    const ProfileConfigs replaced = ABTestComponent::ApplyLevelsDailyConfigReplace(*_data, configs);
    ForEachComponent([&](IProfileComponent& component) { component.Init(*_data, replaced); });
}

void PlayerProfile::MakeComponents() {
    _components.reserve(ProfileSlotCount);
    for (size_t index = 0; index < ProfileSlotCount; ++index) {
        Ref<IProfileComponent> component = ProfileComponentFactory::Make(static_cast<ProfileSlot>(index));
        component->SetProfile(*this);
        _components.push_back(component);
    }
}

void PlayerProfile::WireComponents() {
    FillSlots(_components);
    for (const Ref<IProfileComponent>& component : _components) {
        if (auto* list = dynamic_cast<ProfileComponentList*>(component.Get())) {
            list->FillSlots(_components);
        }
    }
}

void PlayerProfile::Load() {
    ForEachComponent([](IProfileComponent& component) { component.Load(); });
    const std::string running = BuildInfo::Version();
    if (running == _data->AppVersion) {
        return;
    }
    const std::string from = _data->AppVersion;
    _data->AppVersion = running;
    ForEachComponent([&](IProfileComponent& component) { component.UpdateVersion(from, running); });
}

void PlayerProfile::GameStart() {
    ForEachComponent([](IProfileComponent& component) { component.GameStart(); });
}

ProfileModel& PlayerProfile::Save() {
    ForEachComponent([](IProfileComponent& component) { component.BeforeSave(); });
    _data->SaveVersion = SaveVersion;
    _data->Admin = _admin;
    _data->AppVersion = BuildInfo::Version();
    _data->FromCloud = nullptr;
    for (const Ref<IProfileComponent>& component : _components) {
        if (auto* getter = dynamic_cast<ProfileComponentWithData::IDataGetter*>(component.Get())) {
            _data->SetData(getter->SavedData());
        }
    }
    return *_data;
}

void PlayerProfile::ReturnAfterLongPause() {
    ForEachComponent([](IProfileComponent& component) { component.ReturnAfterLongPause(); });
    BeforeMainMenuLoaded();
    OnMainMenuLoaded();
}

void PlayerProfile::BeforeMainMenuLoaded() {
    ForEachComponent([](IProfileComponent& component) { component.BeforeMainMenuLoaded(); });
}

void PlayerProfile::OnMainMenuLoaded() {
    std::optional<std::string> restore = Ads::GetDataForRestore();
    bool pending = restore.has_value() && !restore->empty();
    ForEachComponent([&](IProfileComponent& component) {
        component.OnMainMenuLoaded();
        auto* handler = dynamic_cast<Ads::IRestoreHandler*>(&component);
        if (pending && handler && handler->Restore(*restore)) {
            pending = false;
        }
    });
}

void PlayerProfile::OnBattleLoaded() {
    ForEachComponent([](IProfileComponent& component) { component.OnBattleLoaded(); });
}

bool PlayerProfile::CompletePurchase(IPurchaseProduct& product, const Purchaser::Purchase& purchase) {
    for (const Ref<IProfileComponent>& component : _components) {
        if (component->CompletePurchase(product, purchase)) {
            return true;
        }
    }
    product.CompleteUnhandledPurchase(purchase);
    return false;
}

std::vector<Ref<IPurchaseProduct>> PlayerProfile::GetPurchaseProducts() const {
    std::vector<Ref<IPurchaseProduct>> products;
    for (const Ref<IProfileComponent>& component : _components) {
        for (Ref<IPurchaseProduct>& product : component->GetPurchaseProducts()) {
            products.push_back(std::move(product));
        }
    }
    return products;
}

void PlayerProfile::LoginToServer(const std::string& playfabId, const std::string& jwtToken) {
    if (playfabId != _playfabId) {
        if (_playfabId != "Local") {
            Log::Info("[LoginToServer] Changing playfabId from " + _playfabId + " to " + playfabId);
            Analytics::SendEvent("OverridePlayfabId", Json::MakeObject({{"From", _playfabId}, {"To", playfabId}}));
        }
        _playfabId = playfabId;
    }
    Server().Signals().Connect(false, jwtToken);
    Server().Requests().SetAuthToken(jwtToken);
    if (!_isLoggedInToPlayfab) {
        Analytics::SetUserId(_playfabId);
    }
    _isLoggedInToPlayfab = true;
}

void PlayerProfile::Deinit() {
    Server().Deinit();
}

}
