#pragma once

#include "meta/profile/IProfileComponent.h"
#include "meta/profile/ProfileComponentList.h"
#include "meta/profile/ProfileComponentModelContainer.h"

namespace game {

/// The base of every feature component without a saved model: every lifecycle call does nothing until overridden.
/// As a ProfileComponentList it reaches each sibling of its profile by slot.
class ProfileComponentBase : public ProfileComponentList, public IProfileComponent {
public:
    void Init(ProfileComponentModelContainer& data, const ProfileConfigs& configs) override;
    void Load() override {}
    void GameStart() override {}
    void UpdateVersion(const std::string& from, const std::string& to) override;
    void BeforeSave() override {}
    void ReturnAfterLongPause() override {}
    void BeforeMainMenuLoaded() override {}
    void OnMainMenuLoaded() override {}
    void OnBattleLoaded() override {}
    void SetProfile(PlayerProfile& profile) final;

protected:
    /// The profile that owns this component, which need not be the current player's.
    PlayerProfile& Profile() const { return *_profile; }
    /// False for a component made on its own, outside any profile.
    bool HasOwner() const { return static_cast<bool>(_profile); }

    /// The first asset of the list that is a C (a subclass counts); none when there is none.
    template <class C>
    static Ref<C> FirstConfig(const ProfileConfigs& configs) {
        for (const Ref<Asset>& asset : configs) {
            if (Ref<C> config = Cast<C>(asset)) {
                return config;
            }
        }
        return nullptr;
    }

private:
    Handle<PlayerProfile> _profile;
};

/// The base of a component with a saved model, `TComponent::Model`, and optionally a configuration asset of type
/// TConfig, the first of its type in the profile's configuration list. The model is the record's own object, so a
/// change to it is in the record at once; a record without one gives a default model, saved at the next save.
///
///     class TimeComponent final : public ProfileComponentWithModel<TimeComponent> { public: class Model ... };
template <class TComponent, class TConfig = void>
class ProfileComponentWithModel : public ProfileComponentWithModel<TComponent, void> {
public:
    void Init(ProfileComponentModelContainer& data, const ProfileConfigs& configs) override {
        ProfileComponentWithModel<TComponent, void>::Init(data, configs);
        if (Ref<TConfig> config = ProfileComponentBase::FirstConfig<TConfig>(configs)) {
            _config = config;
        }
    }

    /// None when the configuration list has no asset of its type.
    const Ref<TConfig>& Config() const { return _config; }
    const TypeInfo* ConfigType() const override { return &TypeOf<TConfig>(); }

private:
    Ref<TConfig> _config;
};

template <class TComponent>
class ProfileComponentWithModel<TComponent, void> : public ProfileComponentBase,
                                                    public ProfileComponentWithData::IDataGetter {
public:
    void Init(ProfileComponentModelContainer& data, const ProfileConfigs&) override {
        _data = data.GetData<typename TComponent::Model>();
        if (!_data) {
            _data = New<typename TComponent::Model>();
        }
    }

    /// The model is set: after Init.
    bool IsInited() const { return static_cast<bool>(_data); }
    Ref<IData> SavedData() const override { return _data; }
    void Reset() override { _data = New<typename TComponent::Model>(); }

protected:
    /// The component's model; throws before Init.
    auto& Data() const { return static_cast<typename TComponent::Model&>(*_data); }

private:
    Ref<IData> _data;
};

/// The base of a component with a configuration asset and no saved model.
template <class TConfig>
class ProfileComponentWithConfig : public ProfileComponentBase {
public:
    void Init(ProfileComponentModelContainer&, const ProfileConfigs& configs) override {
        if (Ref<TConfig> config = FirstConfig<TConfig>(configs)) {
            _config = config;
        }
    }

    const Ref<TConfig>& Config() const { return _config; }
    const TypeInfo* ConfigType() const override { return &TypeOf<TConfig>(); }

private:
    Ref<TConfig> _config;
};

}
