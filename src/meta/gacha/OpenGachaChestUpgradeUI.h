#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/math/Color.h"
#include "meta/menu/OpenChestUIBase.h"
#include "presentation/widgets/CloseButton.h"

#include <vector>

namespace engine {
class Animator;
class Image;
}

namespace game {

class GachaChestConfig;
class GachaChestReward;
class SoundFx;

/// The opening of an upgradable chest: the player taps the chest a set number of times, stars light up and the
/// colours change as the rarity climbs, then the chest opens and its contents are shown. The rarity is known before
/// the screen opens; the screen only spreads the rarity steps over the taps.
class OpenGachaChestUpgradeUI final : public OpenChestUIBase, public CloseButton::IHandler {
public:
    /// The background colours of one star count.
    struct BackgroundColorSwatch {
        Color color1;
        Color color2;
        Color color3;
        Color color4;
        Color color5;
    };

    std::vector<Handle<SoundFx>> HitSounds;  ///< Of tap k; the last repeats.
    Handle<engine::Image> back;
    Handle<engine::Image> shape1;
    Handle<engine::Image> shape2;
    Handle<engine::Image> shape3;
    Handle<engine::Image> shape4;
    std::vector<BackgroundColorSwatch> colorSwatches;
    std::vector<Handle<SceneObject>> transition;
    float switchColorBackDelay = 0.1f;
    Handle<engine::Animator> shakingContainer;
    Handle<engine::Animator> chest;
    Handle<engine::Animator> punch;
    std::vector<Handle<engine::Animator>> starSlots;
    float starHideDelay = 0.1f;
    Ref<GachaChestConfig> TestConfig;
    game::Rarity TestStartRarity = game::Rarity::Uncommon;
    int32_t PredefinedTapCount = 4;
    game::Rarity PredefinedStartRarity = game::Rarity::Uncommon;
    float ClosePanelUnlockTime = 2;
    float HapticTime = 0.3f;  ///< Kept for the data; not read.

    void Init(const Ref<IChestReward>& chest, const RewardList& rewards, Callback onClose,
              bool showAsLevelReward) override;
    /// A preset opening for other features: the stars reached and what was received.
    void InitPredefinedReward(int32_t stars, const RewardList& received, Callback onClose);
    int32_t PredefinedMinStars() const;
    int32_t PredefinedMaxStars() const;
    static int32_t GetStarCount(game::Rarity rarity);
    void Close() override;
    void SetCanClose();

    bool IsOpened() const { return _isOpened; }
    int32_t TapsRemaining() const { return _tapsRemaining; }
    int32_t StarsShown() const { return _currentStarIndex; }

private:
    void WhenStarted() override;
    void EachFrame() override;
    void Begin(int32_t steps);
    void SpreadTaps(int32_t steps);
    void ShowStars();
    void ApplySwatch(game::Rarity rarity);
    void ApplyCurrentSwatch();
    void Tap();
    void Open();
    void HideStars();
    void ShowContents();
    void DestroyAfterPreview();
    /// The contents popup draws above this screen, whatever order its own canvas has.
    void RaiseAboveThis(const Handle<SceneObject>& popup) const;
    int32_t SwatchIndex(game::Rarity rarity) const;

    Ref<GachaChestConfig> _config;
    Ref<GachaChestReward> _gachaReward;
    RewardList _preResolvedRewards;
    Callback _onClose;
    int32_t _tapCount = 0;
    int32_t _tapsRemaining = 0;
    game::Rarity _currentRarity = game::Rarity::Uncommon;
    game::Rarity _startRarity = game::Rarity::Uncommon;
    int32_t _currentStarIndex = 0;
    int32_t _transitionIndex = 0;
    bool _isOpened = false;
    bool _canClose = false;
    bool _initialised = false;
    std::vector<int32_t> _tapsPerStage;
    int32_t _currentStage = 0;
    int32_t _tapsInStage = 0;
    int32_t _starsToHide = 0;
};

}
