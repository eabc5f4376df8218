#pragma once

#include "battle/runtime/arena/BattleType.h"
#include "core/interfaces/IStaticCondition.h"
#include "engine/reflect/Asset.h"
#include "meta/menu/OpenWindowType.h"
#include "meta/shouts/HeroShoutSetters.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class BattleCompletedUI;
class IIconUIData;

/// The hints that a lost battle offers: buttons that fit the battle and the player, drawn by their weights.
class BattleLoseHintsConfig final : public Asset {
public:
    /// The picture of a hint: a sprite, or an item that the hint points at.
    class IIconGetter : public virtual Object {
    public:
        /// None by default.
        virtual Ref<Sprite> GetIcon() const { return nullptr; }
        /// None by default.
        virtual Ref<IIconUIData> GetItem() const { return nullptr; }
    };

    /// Always the same sprite.
    class StaticIcon final : public IIconGetter {
    public:
        Ref<Sprite> Icon;

        Ref<Sprite> GetIcon() const override { return Icon; }
    };

    /// The item that the provider finds now: the best one to put on, say. No icon while it finds none.
    class EquipmentItem final : public IIconGetter {
    public:
        Ref<HeroShouts::Setters::ItemSetter::IItemProvider> Item;

        Ref<IIconUIData> GetItem() const override;
    };

    /// What a hint's button does on the defeat screen.
    class IAction : public virtual Object {
    public:
        virtual void Invoke(BattleCompletedUI& screen) = 0;
    };

    /// Leaves for the main menu, which opens the window once it has loaded.
    class OpenWindow final : public IAction {
    public:
        OpenWindowType WindowType = OpenWindowType::None;

        void Invoke(BattleCompletedUI& screen) override;
    };

    /// Fights the battle again.
    class Restart final : public IAction {
    public:
        void Invoke(BattleCompletedUI& screen) override;
    };

    /// Leaves for the main menu, which opens the frontier screen on its upgrades.
    class OpenFrontierUpgrade final : public IAction {
    public:
        void Invoke(BattleCompletedUI& screen) override;
    };

    /// Met while the active battle is of that type.
    class BattleTypeIs final : public IStaticCondition {
    public:
        BattleType Type = BattleType::None;

        bool IsMet() override;
    };

    /// One hint.
    struct ButtonInfo {
        BattleType OnlyForBattleType = BattleType::None;  ///< None: every battle.
        Ref<IIconGetter> Icon;
        std::string Caption;  ///< A localisation key.
        Ref<IStaticCondition> Condition;
        Ref<IAction> Action;
        float Weight = 0.0f;  ///< 0 or below: never offered.
    };

    int MaxButtons = 0;
    std::vector<ButtonInfo> Buttons;

    /// Up to MaxButtons hints that fit the active battle, each drawn by its weight among those left.
    std::vector<const ButtonInfo*> GetButtons() const;

    void CheckContent() const;

private:
    bool Fits(const ButtonInfo& button, BattleType type) const;
};

}
