#pragma once

#include "battle/runtime/arena/BattleType.h"
#include "engine/object/Object.h"
#include "engine/reflect/Asset.h"
#include "engine/scene/SceneObject.h"

namespace game {

class AlternativeModePanel;
class FeatureConfig;
class IStageModeComponent;

/// One entry of the modes list: the panel it shows, its gate, its badge and what opens when the player picks it.
class IAlternativeModeInfo : public virtual Object {
public:
    Handle<AlternativeModePanel> Panel;  ///< The entry's panel template.

    virtual ~IAlternativeModeInfo() = default;

    virtual bool Show() const { return true; }
    virtual IStageModeComponent* StageMode() const { return nullptr; }
    virtual const FeatureConfig* Feature() const;
    virtual Handle<AlternativeModePanel> PanelTemplate() const { return Panel; }
    virtual bool NeedShowNotification(bool byAds) const;
    virtual void ShowStartUI() const;
    /// Whether a battle of the type was played from this entry, so that the list opens again after it.
    virtual bool ListsBattleType(BattleType battleType) const;
};

/// The challenges' entry.
class ChallengesAlternativeMode final : public IAlternativeModeInfo {
public:
    IStageModeComponent* StageMode() const override;
};

/// The gold rush's entry.
class GoldRushAlternativeMode final : public IAlternativeModeInfo {
public:
    IStageModeComponent* StageMode() const override;
};

/// The shopping mode's entry.
class ShoppingAlternativeMode final : public IAlternativeModeInfo {
public:
    IStageModeComponent* StageMode() const override;
};

/// The zoo's entry.
class ZooAlternativeMode final : public IAlternativeModeInfo {
public:
    IStageModeComponent* StageMode() const override;
};

/// The tower's entry.
class TowerAlternativeMode final : public IAlternativeModeInfo {
public:
    IStageModeComponent* StageMode() const override;
};

/// The metro's entry: hidden while the metro is switched off, and its map in place of a start popup.
class MetroAlternativeMode final : public IAlternativeModeInfo {
public:
    Handle<SceneObject> MetroMapUI;  ///< The map popup.

    bool Show() const override;
    IStageModeComponent* StageMode() const override;
    void ShowStartUI() const override;
};

/// The ad cinema's entry: no stage mode, its own screen and the cinema's badge.
class AdCinemaAlternativeMode final : public IAlternativeModeInfo {
public:
    Handle<SceneObject> CinemaUI;      ///< The cinema screen.
    Ref<FeatureConfig> CinemaFeature;  ///< Optional: the cinema's gate in the list.

    const FeatureConfig* Feature() const override;
    bool NeedShowNotification(bool byAds) const override;
    void ShowStartUI() const override;
};

/// The rollback chain's entry: no stage mode, its own panel, the chain's gate and badge.
class RollbackChainAlternativeMode final : public IAlternativeModeInfo {
public:
    const FeatureConfig* Feature() const override;
    bool NeedShowNotification(bool byAds) const override;
    void ShowStartUI() const override {}
};

}
