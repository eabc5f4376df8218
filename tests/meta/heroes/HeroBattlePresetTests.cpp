/*
 * Checks that presets can put another hero or a pet into battle without changing what the player
 * owns. Each hero carries its own counting action, so the counters tell whose setup reached the
 * battle hero. The tests start a battle, call ApplyToHero on a preset, then compare the counters,
 * the unit count and the profile. The hero config and current player are global, so the
 * constructor installs them and the destructor puts them back.
 */
#include "battle/fixture/BattleTest.h"
#include "meta/heroes/ApplyHeroToBattle.h"
#include "meta/heroes/ChangeView.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/pets/ApplyPetToBattle.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "presentation/localisation/Localization.h"

namespace game {
namespace {

/// Counts the battle heroes it is applied to.
struct CountingAction final : IUnitAction {
    int Applied = 0;
    void Apply(Unit&, const UnitActionContext&) override { ++Applied; }
};

/// A player whose selected hero is the scout; the brute is not even owned.
class HeroBattlePresetTest : public BattleTest {
protected:
    HeroBattlePresetTest() {
        Scout->SetAssetPath("Heroes/Scout");
        Brute->SetAssetPath("Heroes/Brute");
        Scout->UnitAction = ScoutAction;
        Brute->UnitAction = BruteAction;
        Heroes->Heroes = {Scout, Brute};
        _previousHeroes = Game::Config()->Heroes;
        // The global config and the hero list must be ready before Load and GameStart, which leave
        // the scout owned and selected.
        Game::Config()->Heroes = Heroes;
        Profile->Load();
        Profile->GameStart();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    ~HeroBattlePresetTest() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        Game::Config()->Heroes = _previousHeroes;
    }

    Ref<HeroConfig> Scout = New<HeroConfig>();
    Ref<HeroConfig> Brute = New<HeroConfig>();
    Ref<CountingAction> ScoutAction = New<CountingAction>();
    Ref<CountingAction> BruteAction = New<CountingAction>();
    Ref<HeroesConfig> Heroes = New<HeroesConfig>();
    // Must stay below Heroes: members are initialised in order of declaration, and this one is
    // built from that config. The list is still empty then and is filled in the constructor,
    // before Load.
    Ref<PlayerProfile> Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Heroes});

private:
    Ref<HeroesConfig> _previousHeroes;
};

// The scout's counter staying at 0 shows that the preset replaces the selected hero's setup rather
// than adding to it.
TEST_F(HeroBattlePresetTest, APresetHeroFightsInPlaceOfTheSelectedOne) {
    StartBattle();
    ApplyHeroToBattle preset;
    preset.Hero = Brute;
    preset.Rank = 2;
    preset.ApplyToHero(TheHero(), true, false);
    EXPECT_EQ(BruteAction->Applied, 1);
    EXPECT_EQ(ScoutAction->Applied, 0);
    EXPECT_EQ(Profile->Heroes().Selected()->Config(), Scout) << "the player's own selection stays";
    EXPECT_EQ(Profile->Heroes().Collection().size(), 1U) << "the preset hero is not given to the player";
}

TEST_F(HeroBattlePresetTest, ATriedPetFightsBesideTheSelectedHeroThoughThePlayerOwnsNone) {
    Localization::LoadAtOnce();  // A pet's figure carries its name.
    StartBattle();
    const Ref<Hero::IData> tried = Parse<Hero::IData>(R"({ "$type": "ApplyPetToBattle", "Pet": "Pets/Mutt" })");
    ASSERT_TRUE(dynamic_cast<const ApplyPetToBattle*>(tried.Get()));
    // Counted after the battle has started, so the difference is just what the preset adds.
    const size_t before = Battle::Active->Units.size();
    tried->ApplyToHero(TheHero(), true, true);
    // The battle advances a step before the units are counted again.
    Step();
    EXPECT_EQ(Battle::Active->Units.size(), before + 1);
    EXPECT_EQ(ScoutAction->Applied, 1) << "the player's own hero fights";
    EXPECT_TRUE(Profile->Pets().Collection().empty()) << "the pet is not given to the player";

    // A preset with no pet set must be accepted. The count stays at before + 1 because the first
    // pet is still in the battle.
    ApplyPetToBattle alone;
    alone.ApplyToHero(TheHero(), true, true);
    Step();
    EXPECT_EQ(Battle::Active->Units.size(), before + 1) << "without a pet the hero fights alone";
}

// The type name in the JSON chooses the class, which the casts confirm, and the hero's path
// resolves to an asset from the game's content.
TEST_F(HeroBattlePresetTest, BothLoadFromContent) {
    const Ref<Hero::IData> preset = Parse<Hero::IData>(
        R"({ "$type": "ApplyHeroToBattle", "Hero": "Heroes/List/Bruiser", "Rank": 1, "FavoriteWeapon": true })");
    const auto* loaded = dynamic_cast<const ApplyHeroToBattle*>(preset.Get());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Hero->AssetName(), "Bruiser");
    EXPECT_EQ(loaded->Rank, 1);
    EXPECT_TRUE(loaded->FavoriteWeapon);
    const Ref<IUnitAction> change = Parse<IUnitAction>(R"({ "$type": "ChangeView", "Hero": "Heroes/List/Bruiser" })");
    EXPECT_TRUE(dynamic_cast<const ChangeView*>(change.Get()));
}

}
}
