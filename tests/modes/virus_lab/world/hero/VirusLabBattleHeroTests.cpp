/*
 * Checks what the lab's controller does to the battle hero: skills, saved health, direction,
 * death, healing at the base and blocked input. The fixture starts an event and a battle, then
 * gives the controller that battle's hero, and the tests call the controller's steps directly.
 * Skills are watched through recording actions that ask the active controller for the bonus while
 * they are applied, so the recorded lists show both how often an action ran and for which level.
 */
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "modes/virus_lab/objects/loot/VirusLabProfileFixture.h"
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <vector>

namespace game {
namespace {

/// Writes down the bonus that the lab reports for its skill while the action runs.
class RecordBonus final : public IUnitAction {
public:
    Ref<VirusLabSkillConfig> Skill;
    std::vector<float> Bonuses;

    void Apply(Unit&, const UnitActionContext&) override {
        // The bonus is read during the action, since that is when the controller has to report the
        // level being applied and not the level reached.
        Bonuses.push_back(VirusLabBattle::Active->GetSkillApplyBonus(Skill));
    }
};

/// The lab's controller over the test battle's hero and a running event, without a scene around them.
class VirusLabBattleHeroTest : public BattleTest, public VirusLabProfileFixture {
protected:
    Ref<VirusLabSkillConfig> Skill = New<VirusLabSkillConfig>();
    Ref<RecordBonus> Init = New<RecordBonus>();
    Ref<RecordBonus> Upgrade = New<RecordBonus>();

    void SetUp() override {
        Skill->SkillId = 7;
        // Level n reads entry n - 1, so level 1 gives 10 and level 4 gives 40. Distinct values let
        // the recorded list tell the levels apart.
        Skill->Bonus.BonusValues = {10, 20, 30, 40};
        Skill->Bonus.RoundToInt = false;
        Skill->InitAction = Init;
        Skill->UpgradedAction = Upgrade;
        Init->Skill = Skill;
        Upgrade->Skill = Skill;
        // The skill is in the configuration before the event starts, and the hero is taken over
        // after the battle has made it.
        Event->AllSkills = {Skill};
        StartEvent();
        StartBattle();
        VirusLabBattle::Active = New<VirusLabBattle>();
        VirusLabBattle::Active->Hero = Battle::Active->Hero;
    }

    void TearDown() override {
        VirusLabBattle::Active = nullptr;
        // The actions and the skill hold each other: let go of the loop so the test leaves nothing behind.
        Init->Skill = nullptr;
        Upgrade->Skill = nullptr;
    }

    void SetSkillLevel(int level) {
        // The level is written straight into the saved data, so no purchase runs and nothing is
        // applied yet.
        Cast<VirusLabComponent::Model>(VirusLab().SavedData().Get())->SkillLevels[Skill->SkillId] = level;
    }

    // Valid between SetUp and TearDown, while the active battle is set.
    VirusLabBattle& Lab() { return *VirusLabBattle::Active; }
};

TEST_F(VirusLabBattleHeroTest, ASkillAppliesItsInitOnceAndEachLevelReadingTheBonusOfTheLevelApplied) {
    SetSkillLevel(3);
    // At level 3 the init action runs once with the bonus of level 1, then the upgrade action runs
    // for levels 1, 2 and 3.
    Lab().ApplyToHero(TheHero());
    EXPECT_EQ(Init->Bonuses, (std::vector<float>{10}));
    EXPECT_EQ(Upgrade->Bonuses, (std::vector<float>{10, 20, 30}));

    SetSkillLevel(4);
    // The hero already carries levels 1 to 3; going through them again would add their bonuses
    // twice.
    Lab().ApplySkillUpgrade(Skill);
    EXPECT_EQ(Init->Bonuses.size(), 1u);
    EXPECT_EQ(Upgrade->Bonuses, (std::vector<float>{10, 20, 30, 40})) << "only the level bought is applied";
}

TEST_F(VirusLabBattleHeroTest, ASkillAtLevelZeroAppliesNothing) {
    SetSkillLevel(0);
    Lab().ApplyToHero(TheHero());
    EXPECT_TRUE(Init->Bonuses.empty());
    EXPECT_TRUE(Upgrade->Bonuses.empty());
}

TEST_F(VirusLabBattleHeroTest, SavedHealthIsClampedBetweenOneAndTheMaximum) {
    UnitHealth& health = *TheHero().Health;
    const float maximum = health.MaxHealth();

    // Saved health below 1 is raised to 1, so a hero never returns to the lab dead or nearly so.
    VirusLab().SaveHeroHealth(0.4f);
    Lab().ApplyHeroHealth();
    EXPECT_FLOAT_EQ(health.Health, 1.0f);

    // The first half left the health at 1. It is filled up before the saved value of twice the
    // maximum is applied.
    health.Heal(maximum, true, false);
    VirusLab().SaveHeroHealth(maximum * 2.0f);
    Lab().ApplyHeroHealth();
    EXPECT_FLOAT_EQ(health.Health, maximum);
}

TEST_F(VirusLabBattleHeroTest, TheDirectionTurnsOnlyOnARealStep) {
    const Vector2 start = TheHero().Transform->Position;
    // The last position is set to the start, so the first update measures just the first step.
    Lab().LastHeroPosition = start;
    const std::vector<std::pair<Vector2, Vector2>> steps = {
        {{0.005f, 0.0f}, {0.0f, -1.0f}},
        {{0.02f, 0.0f}, {1.0f, 0.0f}},
        {{0.0f, 0.0f}, {1.0f, 0.0f}},
    };
    Vector2 position = start;
    // A step of 0.005 is too small to count and leaves the direction at its starting (0, -1); 0.02
    // turns it to the right. Standing still keeps the last direction, as a zero step has none to
    // give.
    for (const auto& [step, direction] : steps) {
        position += step;
        TheHero().Transform->Position = position;
        Lab().UpdateHeroDirection();
        EXPECT_TRUE(Lab().HeroDirection.IsNear(direction)) << step.X;
    }
}

TEST_F(VirusLabBattleHeroTest, ADeathCountsDownAtLeastAHundredthAndKeepsTheHeroAtTheReturnPointWithFullHealth) {
    // A delay of zero would end the countdown in the frame of the death itself, so it is raised to
    // 0.01.
    Event->RespawnDelay = 0.0f;
    TheHero().Health->ReceiveDamage(Damage{.Value = 10.0f}, true, false);
    Lab().HandleHeroDeath();
    EXPECT_FLOAT_EQ(Lab().RespawnTimeLeft, 0.01f) << "the death window comes in a later frame";
    EXPECT_TRUE(Lab().InputBlocked);
    ASSERT_TRUE(VirusLab().HasHeroPosition());
    // Return point and full health are saved at the death, not at the respawn. Leaving the game
    // during the countdown therefore brings the hero back as if it had respawned.
    EXPECT_TRUE(VirusLab().HeroPosition().IsNear(Lab().GetReturnPosition()));
    EXPECT_FLOAT_EQ(VirusLab().HeroHealth(), TheHero().Health->MaxHealth());
}

TEST_F(VirusLabBattleHeroTest, TheBaseHealsOnlyWhileNoEnemyIsAggressive) {
    UnitHealth& health = *TheHero().Health;
    const float maximum = health.MaxHealth();
    // Half the health is taken away so that there is room for the healing to show.
    health.ReceiveDamage(Damage{.Value = maximum / 2.0f}, true, false);
    const float hurt = health.Health;

    Lab().AggroEnemies = 1;
    Lab().UpdateBaseHeal(1.0f);
    EXPECT_FLOAT_EQ(health.Health, hurt);

    Lab().AggroEnemies = 0;
    Lab().UpdateBaseHeal(1.0f);
    // The rate is a percentage of the maximum, not of the present health, hence the factor 0.01;
    // one second is passed in.
    EXPECT_FLOAT_EQ(health.Health, hurt + maximum * Event->BaseHealPercentPerSecond * 0.01f);
}

TEST_F(VirusLabBattleHeroTest, InputStaysBlockedUntilEveryHolderHasLetGo) {
    // Holders are told apart by object, so both are kept alive for the whole test. The first
    // release must not open the input while the second still holds it.
    const Ref<Object> cutscene = New<Object>();
    const Ref<Object> death = New<Object>();
    Lab().SetInputBlocked(cutscene.Get(), true);
    Lab().SetInputBlocked(death.Get(), true);
    Lab().SetInputBlocked(cutscene.Get(), false);
    EXPECT_TRUE(Lab().InputBlocked);
    Lab().SetInputBlocked(death.Get(), false);
    EXPECT_FALSE(Lab().InputBlocked);
}

}
}
