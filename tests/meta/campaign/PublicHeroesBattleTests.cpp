#include "battle/units/UnitHealth.h"
#include "battle/units/weapons/Weapon.h"
#include "engine/assets/Assets.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/PetConfig.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/public_hero_fixture/PublicHeroBattleTest.h"
#include "meta/pvp/PvpComponent.h"

#include <utility>
#include <vector>

namespace game {
namespace {

/// An arena fight of the player against a rival whose published hero is stored on the device, with the game's own
/// gear, evolve track and arena rules.
class PublicHeroesBattleTest : public PublicHeroBattleTest {
protected:
    PublicHeroesBattleTest() {
        PvpOpponentsResponse::Opponent rival;
        rival.Id = "rival";
        rival.Power = 1000000;  // Stronger than the player: no handicap on either side.
        Profile->Pvp().SetOpponent(rival);
        Settings->BattleType = BattleType::Pvp;
        Settings->BotsCount = 1;
    }
    /// The melee bonus, as a fraction, of that evolve level.
    float MeleeBonusAt(int level) const {
        const Ref<HeroStatsFromMeta> stats = New<HeroStatsFromMeta>();
        Profile->Evolve().AddBonusesToStats(*stats, level);
        (void)Profile->Evolve().GetDamageAndDefenceBonuses(stats);
        return stats->DamageMelee;
    }
};

TEST_F(PublicHeroesBattleTest, TheRivalFightsWithItsPublishedMacheteAndItsEvolveBonus) {
    PublishRival(-1, false);
    Fight();
    EXPECT_EQ(FirstBlowOf(TheRival()), 0.0f) << "bare hands";

    PublishRival(-1, true);
    Fight();
    EXPECT_EQ(TheRival().PlayerId, "rival");
    const float plain = FirstBlowOf(TheRival());
    EXPECT_GT(plain, 0.0f) << "the machete strikes";

    PublishRival(12, true);
    Fight();
    ASSERT_GT(MeleeBonusAt(12), 0.0f);
    EXPECT_NEAR(FirstBlowOf(TheRival()), plain * (1.0f + MeleeBonusAt(12)), 0.001f) << "twelve evolve levels";
}

TEST_F(PublicHeroesBattleTest, ThePlayersOwnEvolveBonusCountsOnlyWhenTheRivalsDoes) {
    const Ref<EquipmentItem> machete =
        Profile->Equip().AddFullEquipment(Assets::Load<EquipmentItemConfig>("Equipment/Machete"));
    machete->Slot = 0;
    for (int level = 0; level < 12; ++level) {
        ASSERT_TRUE(Profile->Evolve().UpgradeLevel(nullptr));
    }
    Profile->Equip().RecalculateStats(false);
    ASSERT_GT(MeleeBonusAt(12), 0.0f);

    PublishRival(-1, true);
    Fight();
    const float plain = FirstBlowOf(TheHero());
    EXPECT_GT(plain, 0.0f) << "the player's machete strikes";

    PublishRival(3, true);
    Fight();
    EXPECT_NEAR(FirstBlowOf(TheHero()), plain * (1.0f + MeleeBonusAt(12)), 0.001f) << "the player's twelve levels";
}

/// Each side's handicap adds to the damage that its hero takes, from the rival and from the arena's bots alike.
TEST_F(PublicHeroesBattleTest, TheHandicapAddsToTheDamageEachHeroTakes) {
    PublishRival(-1, true);
    Fight();
    EXPECT_FLOAT_EQ(TheHero().Health->DamageMultiplayer, 1.0f) << "no handicap against a stronger rival";
    EXPECT_FLOAT_EQ(TheRival().Health->DamageMultiplayer, 1.0f);

    std::vector<PvpConfig::PowerHandicapBracket>& brackets = Profile->Pvp().Config()->PowerHandicap;
    const std::vector<PvpConfig::PowerHandicapBracket> shipped = brackets;
    brackets = {{.LevelsDiff = 3, .DamageMultiplierToMe = 0.5f, .DamageMultiplierToOpponent = -0.25f}};
    Fight();
    brackets = shipped;
    EXPECT_FLOAT_EQ(TheHero().Health->DamageMultiplayer, 1.5f);
    EXPECT_FLOAT_EQ(TheRival().Health->DamageMultiplayer, 0.75f);
}

/// A clan-war fight: the player's hero is the war's selected player, and a fight of one hero takes its pets rule from
/// the war, here one that leaves the pet at home where the arena's rules would bring it.
TEST_F(PublicHeroesBattleTest, AClanWarHeroFightsAsTheSelectedPlayerAndTheWarDecidesItsPet) {
    Profile->Pets().Add(Assets::Load<PetConfig>("Pets/Mutt"), 1);
    ASSERT_TRUE(Profile->Pets().Selected());
    Settings->BotsCount = 0;
    Fight();
    EXPECT_EQ(TheBattle().Allies.size(), 1U) << "the arena brings the pet";

    Settings->BattleType = BattleType::ClanWar;
    ClanWarConfig& war = *Profile->ClanWar().Config();
    const bool shipped = std::exchange(war.ApplyPets, false);
    Fight();
    war.ApplyPets = shipped;
    EXPECT_EQ(TheBattle().Heroes.size(), 1U);
    EXPECT_EQ(TheHero().PlayerId, Profile->ClanWar().SelectedPlayer());
    EXPECT_TRUE(TheBattle().Allies.empty()) << "the war's rules leave the pet out";
    EXPECT_FLOAT_EQ(TheHero().Health->DamageMultiplayer, 1.0f) << "no handicap in a fight of one hero";
}

/// A clan-war fight of two heroes whose opponent is not known: the other hero fights as the player's own, and neither
/// is handicapped.
TEST_F(PublicHeroesBattleTest, AClanWarOpponentWithoutAPublishedHeroFightsAsThePlayer) {
    const Ref<EquipmentItem> machete =
        Profile->Equip().AddFullEquipment(Assets::Load<EquipmentItemConfig>("Equipment/Machete"));
    machete->Slot = 0;
    Profile->Equip().RecalculateStats(false);
    Settings->BattleType = BattleType::ClanWar;
    Fight();
    EXPECT_TRUE(TakeError("Invalid hero info for battle")) << "the unknown opponent has no published hero";
    EXPECT_TRUE(TakeError("Copy from player"));
    EXPECT_EQ(TheRival().PlayerId, "");
    EXPECT_GT(FirstBlowOf(TheRival()), 0.0f) << "the player's machete";
    EXPECT_FLOAT_EQ(TheRival().Health->DamageMultiplayer, 1.0f);
    EXPECT_FLOAT_EQ(TheHero().Health->DamageMultiplayer, 1.0f);
}

}
}
