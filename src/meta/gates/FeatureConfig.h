#pragma once

#include "engine/reflect/Asset.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/OpenWindowType.h"
#include "meta/profile/IGetCurrentPlayer.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class TutorialQuestConfig;

/// The gate of a feature that opens later in the game: whether it is switched off, whether the current player has
/// unlocked it, its caption and locked description, and the popup shown the first time it unlocks. The asset's name
/// is the feature's name and the key of its mark in the profile's preferences: once the unlock has been shown, the
/// feature stays unlocked whatever its condition says later. Every answer is worked out anew and allocates nothing.
class FeatureConfig final : public Asset, public IGetCurrentPlayer {
public:
    /// An unlock condition, authored inside the asset; it reads the current player's profile.
    class ICondition : public virtual Object {
    public:
        virtual bool IsAvailable() const = 0;
    };

    /// Where the caption comes from when it is not the asset name's text.
    class IGetCaption : public virtual Object {
    public:
        /// Empty: none.
        virtual std::string GetCaption() const = 0;
    };

    /// Where the feature's icon comes from.
    class IGetIcon : public virtual Object {
    public:
        virtual Ref<Sprite> GetIcon() const = 0;
    };

    class ByLevel;
    class OnLevel;
    class QuestCondition;
    class All;
    class Any;
    class Not;
    class EventAvailable;
    class EventActive;
    class ByTutorial;
    class NoEmail;
    class DaysFromCreation;
    class AlternativeModesUnlocked;
    class HasPet;
    class HeroesCount;
    class GrandKickoffUnlocked;
    class NonProductionBuild;
    class ActiveCascadeCaption;
    class SelectIcon;
    class ActiveCascadeIcon;

    Ref<IGetIcon> Icon;                ///< Optional.
    Ref<IGetCaption> CaptionOverride;  ///< Optional.
    std::string LockedKey;             ///< Empty: the asset's name + "LockedDescription".
    std::vector<std::string> LockedDescriptionParams;
    OpenWindowType GoTo = OpenWindowType::None;  ///< The window that opens the feature.
    Handle<SceneObject> PopupAfterUnlock;        ///< Optional: shown when the unlock popup closes.
    Ref<TutorialQuestConfig> Tutorial;           ///< Optional: started when the unlock popup closes.
    bool DisableFeature = false;
    bool DisableInProduction = false;  ///< Honoured in every build.
    Ref<ICondition> UnlockCondition;   ///< None: no condition.

    /// The override's caption when it gives one, else the text of the asset's name.
    std::string Caption() const;
    std::string LockedDescription() const;
    /// Switched off here or by the server.
    bool IsDisabled() const;
    /// Never while disabled; always once marked; else by the condition.
    bool IsUnlocked() const;
    bool IsUnlockedPrefsState() const;
    /// For display: the level that unlocks a by-level feature, else 0.
    int32_t UnlockLevel() const;
    void MarkShown() const;
    /// Called by a screen that shows the feature's button: queues the unlock popup at the anchor the first time the
    /// feature is unlocked, or again when forced.
    void TryShowUnlockedUI(Handle<Transform> anchor, bool force) const;
    /// The key of the mark in the profile's integer preferences: the asset's name.
    const std::string& PrefsKey() const;

    /// The caption and the locked description have their texts.
    void CheckContent() const;

private:
    std::string LockedDescriptionKey() const;

    mutable std::string _prefsKey;  ///< Made once, so that reading the mark allocates nothing.

    Handle<SceneObject> ShowUnlockedUI(Handle<Transform> anchor, Vector2 viewportPosition, bool force) const;
};

}
