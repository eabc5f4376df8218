#pragma once

#include "meta/menu/IMainScreenResourceReceiver.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {

class ParticleSystem;

}

namespace game {

/// A receiver on a feature's button of the main screen: its delegate tells what the feature gained, its path leads
/// the icon to the button, and particles greet it there.
class BasicMainScreenResourceReceiver final : public BehaviourWithPlayerProfile, public IMainScreenResourceReceiver {
public:
    /// The feature's side of a receiver.
    class IDelegate : public virtual Object {
    public:
        virtual int Priority() const = 0;
        virtual Ref<Sprite> Icon() const = 0;
        virtual int AddAmount() const = 0;
        /// Clears the gain not yet shown.
        virtual void MarkSeen() = 0;
    };

    Ref<IDelegate> Delegate;
    Handle<MainScreenResourceFx> FlyFx;
    std::vector<Handle<engine::Transform>> Path;
    Handle<ParticleSystem> ReceiveFx;  ///< Optional.

    int Priority() const override;
    Ref<Sprite> Icon() const override;
    int AddAmount() const override;
    Handle<MainScreenResourceFx> FxTemplate() const override;
    std::vector<Vector3> GetFxPath() const override;
    void CompleteFx() override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}
