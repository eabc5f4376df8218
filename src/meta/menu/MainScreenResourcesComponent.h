#pragma once

#include "meta/profile/ProfileComponentBase.h"

#include <vector>

namespace game {

class IMainScreenResourceReceiver;

/// Keeps the live receivers of the main screen, the buttons that show a feature's gains; nothing of it is saved, for
/// the features hold the amounts not yet shown.
class MainScreenResourcesComponent final : public ProfileComponentBase {
public:
    std::vector<Handle<IMainScreenResourceReceiver>> Receivers;

    void Register(Handle<IMainScreenResourceReceiver> receiver);
    void Unregister(const Handle<IMainScreenResourceReceiver>& receiver);
    /// Those with a gain, by priority; equal priorities in the order they registered.
    std::vector<Handle<IMainScreenResourceReceiver>> GetActiveReceivers() const;
};

}
