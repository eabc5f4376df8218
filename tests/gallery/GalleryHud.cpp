/*
 * Feeds a battle's HUD with made-up content and then triggers the events it reacts to. When the
 * battle starts, the meta handler arms the hero, applies features, sets wave rewards, names and
 * scores, and connects the score display that suits the battle type. After that, the component's
 * methods act on the active battle's hero or enemies, so they need a running battle. The reward
 * type supplies the icon and amount for whatever is dropped or earned.
 */
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/ArcherBattleSkillConfig.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattlePVPUI.h"
#include "battle/runtime/hud/BattleScoreCounterUI.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/runtime/hud/BossWaveUI.h"
#include "battle/units/IDroppedReward.h"
#include "battle/units/UnitConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "engine/assets/Assets.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace game {

/// Stands in for a reward of the meta-game.
class GalleryReward final : public IDroppedReward {
public:
    Ref<Sprite> Icon;
    int Amount = 1;

    Ref<Sprite> IconDrop() const override { return Icon; }
    int AmountDrop() const override { return Amount; }
    Handle<DropBase> Template() const override { return {}; }
    Ref<IDroppedReward> CopyDrop() const override { return WithAmountDrop(Amount); }

    // Copies the whole reward and changes the amount on the copy, so this one stays as it was.
    // CopyDrop relies on this by asking for its own amount.
    Ref<IDroppedReward> WithAmountDrop(int amount) const override {
        const auto copy = New<GalleryReward>(*this);
        copy->Amount = amount;
        return copy;
    }

    // Two rewards count as the same when they share an icon. An amount of 3 merged with 2 of the
    // same icon becomes 5 and returns true; with another icon it stays 3 and returns false. The
    // other reward is left unchanged, so the caller has to drop it after a merge.
    bool MergeDrop(const IDroppedReward& other) override {
        const bool isSame = other.IconDrop() == Icon;
        Amount += isSame ? other.AmountDrop() : 0;
        return isSame;
    }
};

/// Gives the HUD all that the modes of the meta-game would.
class GalleryHudMeta final : public IMetaHandler {
public:
    Ref<WeaponConfig> Weapon;
    std::vector<Ref<ArcherBattleSkillConfig>> Skills;
    std::vector<std::string> Features;
    // Matched to the battle's heroes by index, so there must be at least as many names as heroes;
    // at() throws otherwise.
    std::vector<std::string> Names;  ///< Of the heroes.
    Ref<IDroppedReward> SecondWaveReward;
    Ref<Sprite> ScoreIcon;

    std::vector<Ref<ArcherBattleSkillConfig>> GetArcherBattleSkills() override { return Skills; }

    void OnBattleStarted(Battle& battle) override {
        battle.Hero->AddWeapon(*Weapon, -1, true);
        battle.Arena->Config->Features->ApplyFeatures(Features);
        // The first entry is empty, which puts the reward at index 1.
        battle.Arena->Config->WaveRewards = {{}, {.Reward = SecondWaveReward}};
        for (size_t i = 0; i < battle.Heroes.size(); ++i) {
            battle.HeroNames[battle.Heroes[i]] = Names.at(i);
            // Gives the heroes 0, 7, 14 and so on, so that their scores can be told apart.
            battle.Heroes[i]->BattleStats->Kills = static_cast<int>(i) * 7;
        }
        // Both displays take kills as the score. Pvp asks for a number and a text for a given
        // hero, while Survival reads the active battle's hero each time it is called. Other battle
        // types get no score display here.
        if (battle.Type() == BattleType::Pvp) {
            BattlePVPUI::Init([](Hero& hero) { return hero.BattleStats->Kills; },
                              [](Hero& hero) { return ToText(hero.BattleStats->Kills); });
        } else if (battle.Type() == BattleType::Survival) {
            BattleScoreCounterUI::Set(ScoreIcon, [] { return ToText(Battle::Active->Hero->BattleStats->Kills); });
        }
    }
};

/// Makes things happen in the battle, for the HUD to show.
class GalleryHud final : public Component {
public:
    OrderedMap<std::string, Ref<IUnitAction>> Actions;
    Handle<BossWaveUI> BossCard;

    // The name must be a key of Actions, since the entry found is used at once. The hero is passed
    // both as the first argument and as the only unit in the list.
    void Apply(const std::string& action) { Actions[action]->Apply(TheHero(), {TheHero()}); }
    void TeachUltimate() { TheHero().Ultimate->ShowNextCollectedTutorial = true; }
    void Announce(const std::string& boss) { Instantiate(BossCard)->Init(*Assets::Require<UnitConfig>(boss)); }
    void SetChests(int count) { TheHero().BattleStats->SetBoxSpawnedInWave(count); }
    void HurtHero(float share) { Hurt(TheHero(), share); }

    void HurtEnemies(float share) {
        // Loops over a copy, so that the loop stays valid if a hit changes the battle's own list
        // of enemies.
        for (const Ref<Unit>& enemy : std::vector(Battle::Active->Enemies)) {
            Hurt(*enemy, share);
        }
    }

    void ChargeUltimate(int index) {
        BattleUltimate& ultimate = *TheHero().Ultimate;
        // The bonus is set before the items are added, so that it is already in place when the
        // count is reached. The index must lie within the configured bonuses.
        ultimate.ReplaceCollectableBonus = ultimate.Config->CollectBonuses.at(index).Bonus;
        ultimate.AddCollected(ultimate.ItemsToCollectCount());
    }

private:
    static Hero& TheHero() { return *Battle::Active->Hero; }

    static void Hurt(Unit& unit, float share) {
        Damage damage;
        // The share is taken of the maximum health and not of what is left: 0.25 on a unit with a
        // maximum of 200 deals 50, however hurt it already is.
        damage.Value = unit.Health->MaxHealth() * share;
        unit.Health->ReceiveDamage(damage);
    }
};

DESCRIBE(GalleryReward, IDroppedReward) {
    FIELD(Icon);
    FIELD(Amount);
}

DESCRIBE(GalleryHudMeta, IMetaHandler) {
    FIELD(Weapon);
    FIELD(Skills);
    FIELD(Features);
    FIELD(Names);
    FIELD(SecondWaveReward);
    FIELD(ScoreIcon);
}

DESCRIBE(GalleryHud, Component) {
    FIELD(Actions);
    FIELD(BossCard);
    METHOD(Apply);
    METHOD(TeachUltimate);
    METHOD(Announce);
    METHOD(SetChests);
    METHOD(HurtHero);
    METHOD(HurtEnemies);
    METHOD(ChargeUltimate);
}

}
