#pragma once

#include "engine/object/Event.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <string>

namespace engine {

class Canvas;
class Label;
class ParticleSystem;

}

namespace game {

class AnimationPlayer;
class MetaResourceConfig;
class SoundFx;

/// A counter that rewards fly to: it announces what is coming, counts up as each icon lands, pulses, and hides again
/// once the last one is in.
class ResourcesFlyRecieverUI final : public BehaviourWithPlayerProfile {
public:
    /// Where the real amount comes from, which already holds the reward by the time the icons fly.
    class IGetAmount : public virtual Object {
    public:
        virtual std::int64_t Amount() = 0;
        virtual void Start(int added) {}
        virtual void UpdateAmount(std::int64_t shown, bool receive) {}
    };

    class GoldAmount final : public IGetAmount {
    public:
        std::int64_t Amount() override;
    };

    class GemsAmount final : public IGetAmount {
    public:
        std::int64_t Amount() override;
    };

    class EnergyAmount final : public IGetAmount {
    public:
        std::int64_t Amount() override;
    };

    class ResourceAmount final : public IGetAmount {
    public:
        Ref<MetaResourceConfig> Config;

        std::int64_t Amount() override;
    };

    Handle<Label> Amount;  ///< Optional: the counter.
    bool AmountToCurrencyString = false;
    Handle<Label> ChangeAmount;  ///< Optional: what is being added.
    Ref<IGetAmount> GetAmount;
    Handle<game::AnimationPlayer> Animation;  ///< Optional: plays the clips below on its object.
    std::string ShowAnimation;
    std::string RecieveAnimation;
    Handle<ParticleSystem> RecieveFx;  ///< Optional.
    Handle<SoundFx> RecieveSoundFx;    ///< Optional.
    std::string HideAnimation;
    float HideTime = 0.0f;             ///< Seconds before it completes, without a hide clip.
    Handle<engine::Transform> Target;  ///< Where icons land; the receiver itself when unset.
    Handle<engine::Canvas> Canvas;     ///< Optional: sorts above its parents while shown.
    std::string RegisterByName;

    Event<ResourcesFlyRecieverUI&> OnCompleted;
    std::int64_t StartAmount = 0;
    std::int64_t EndAmount = 0;
    float StartParticles = 0.0f;
    int Particles = 0;

    void Show(int amount, int particles);
    /// One icon landed.
    void Recieve();
    void UpdateAmount(bool receive);
    void Hide();
    /// Also starts the next count from the real amount, so that spending between two shows is not counted up.
    void Complete();
    engine::Transform& GetTarget();

private:
    void ShowShownAmount(std::int64_t shown);

    void WhenEnabled() override;
};

}
