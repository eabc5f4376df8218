#pragma once

#include "meta/campaign/stage_modes/StageModeComponentCore.h"
#include "meta/profile/ProfileComponentBase.h"

namespace game {

/// The profile component of a ticket-based mode: its saved model `TComponent::Model` (a StageModeModelBase) and its
/// configuration asset TConfig (a StageModeBaseConfig), with the behaviour every such mode shares.
template <class TComponent, class TConfig>
class StageModeBaseComponent : public ProfileComponentWithModel<TComponent, TConfig>, public StageModeComponentCore {
protected:
    StageModeModelBase& Model() const override { return this->Data(); }
    const StageModeBaseConfig& BaseConfig() const override { return *this->Config(); }
    const ProfileComponentList& Siblings() const override { return *this; }
};

}
