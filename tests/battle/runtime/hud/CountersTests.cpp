/*
 * Checks the HUD's running totals: collected items, score rows, the standings among players and
 * the track of waves. Cases set statistics or wave counts directly and read back the visible
 * texts, joined with a bar sign, in the order in which they are shown. Collected totals show up as
 * soon as they are set, while score rows call a function for their text and catch up on the next
 * step. Animated parts, such as the icon's pop and the track's scrolling, are given time to settle
 * first.
 */
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/hud/BattlePVPUI.h"
#include "battle/runtime/hud/BattleScoreCounterUI.h"
#include "battle/runtime/hud/CollectedCounterUI.h"
#include "battle/runtime/hud/HudTest.h"
#include "battle/runtime/hud/WaveBattleProgressUI.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "presentation/animation/AnimationPlayer.h"

namespace game {
namespace {

using CountersTest = HudTest;

TEST_F(CountersTest, CountersFollowTheHeroAndHideAtZero) {
    StartWithHud();
    const Handle<GoldCollectedCounterUI> counters = Find<GoldCollectedCounterUI>();
    EXPECT_EQ(Texts(*counters), "");
    TheStats().SetGoldCollected(1500);
    TheStats().SetCoinsCollected(1500);
    TheStats().SetBoxSpawnedInWave(2);
    // Gold is shortened while coins are written in full, and a total of zero would show no text.
    EXPECT_EQ(Texts(*counters), "1.5K|1500|2");
    counters->SetFormat("+{0}");
    // The format applies to the gold counter and leaves the other two alone.
    EXPECT_EQ(Texts(*counters), "+1.5K|1500|2");

    // The counters must move over to the new hero: the old totals vanish and its 7 coins are shown
    // alone.
    TheBattle().CreateHero({});
    TheStats().SetCoinsCollected(7);
    EXPECT_EQ(Texts(*counters), "7");
}

TEST_F(CountersTest, ACounterIconPopsAsItsTotalGrows) {
    StartWithHud();
    const Handle<GoldCollectedCounterUI> gold = Find<GoldCollectedCounterUI>();
    AnimationPlayer& pop = *gold->GrowAnimation;
    TheStats().SetGoldCollected(5);
    // Lets anything started by the counter's first appearance run out, so that the next check sees
    // the growth alone.
    StepSeconds(1.0f);
    EXPECT_FALSE(pop.IsPlaying());

    TheStats().SetGoldCollected(10);
    EXPECT_TRUE(pop.IsPlaying());
    StepSeconds(1.0f);
    EXPECT_FALSE(pop.IsPlaying());
    TheStats().SetGoldCollected(10);
    // Neither an equal nor a smaller total counts as growth.
    TheStats().SetGoldCollected(4);
    EXPECT_FALSE(pop.IsPlaying());
}

TEST_F(CountersTest, EachScoreHasARowThatIsKeptFresh) {
    StartWithHud();
    std::string score = "1";
    BattleScoreCounterUI::Set({}, [&] { return score; });
    // Two rows without an icon don't replace each other; matching by icon is for rows that have
    // one.
    BattleScoreCounterUI::Set({}, [] { return "B"; });
    score = "2";
    Step();
    EXPECT_EQ(Texts(*BattleScoreCounterUI::Instance), "2|B");
    // The first row's function refers to the local score, so the HUD has to go before that
    // variable does.
    DestroyImmediate(Hud);
}

TEST_F(CountersTest, AScoreRowOfTheSameIconTakesTheCountersPlace) {
    StartWithHud();
    const Handle<GoldCollectedCounterUI> counters = Find<GoldCollectedCounterUI>();
    TheStats().SetGoldCollected(1500);
    TheStats().SetCoinsCollected(7);
    BattleScoreCounterUI::Set(Assets::Load<Sprite>("UI/Icons/Skull"), [] { return "3"; });
    // No counter has this icon, so the row is added after the others.
    EXPECT_EQ(Texts(*counters), "1.5K|7|3");

    BattleScoreCounterUI::Set(Assets::Load<Sprite>("UI/Icons/Coin"), [] { return "Gold"; });
    // The gold counter has the same icon as the new row and gives way to it; the row itself comes
    // last.
    EXPECT_EQ(Texts(*counters), "7|3|Gold");
    TheStats().SetGoldCollected(2500);
    // A later change of the total must not bring the replaced counter back.
    EXPECT_EQ(Texts(*counters), "7|3|Gold");
    TheStats().SetCoinsCollected(8);
    EXPECT_EQ(Texts(*counters), "8|3|Gold");
}

TEST_F(CountersTest, StandingsScrollToThePlayer) {
    Settings->BotsCount = 4;
    StartWithHud(BattleType::Pvp);
    // A copy, so the indices below keep their heroes whatever the battle does to its own list.
    const std::vector<Ref<Hero>> heroes = TheBattle().Heroes;
    for (size_t i = 0; i < heroes.size(); ++i) {
        // The player and four bots make five heroes, one for each letter and each kill count.
        TheBattle().HeroNames[heroes[i]] = std::string(1, "PABCD"[i]);
        heroes[i]->BattleStats->Kills = std::array{5, 9, 5, 7, 8}[i];
    }
    EXPECT_FALSE(IsShown(BattlePVPUI::Instance));
    BattlePVPUI::Init([](Hero& hero) { return hero.BattleStats->Kills; },
                      [](Hero& hero) { return std::to_string(hero.BattleStats->Kills); });
    // The order is A 9, D 8, C 7, P 5, B 5, with the player ahead of B in the tie. The rows shown
    // end with the player, so A has scrolled out of view.
    EXPECT_EQ(Texts(*BattlePVPUI::Instance), "4|th|5/5|2|D|8|3|C|7|4|P|5");

    Kill(*heroes[1]);
    Kill(*heroes[2]);
    Kill(*heroes[3]);
    Step();
    // With A, B and C dead, D and the player move up, and the second figure still counts those who
    // started.
    EXPECT_EQ(Texts(*BattlePVPUI::Instance), "2|nd|2/5|1|D|8|2|P|5");
}

TEST_F(CountersTest, TheTrackFillsByWavesAndScrollsToItsEnd) {
    // One wave and four extra ones make five points. Their long duration keeps them from running
    // out during the case.
    UseSpawn(R"({"Wave": {"WaveDuration": 99}, "MultiWaves": true, "ExtraSpawns": [{"Waves": [
        {"WaveDuration": 99}, {"WaveDuration": 99}, {"WaveDuration": 99}, {"WaveDuration": 99}]}]})");
    StartWithHud(BattleType::Archer);
    Step(2);
    WaveBattleProgressUI& track = *Find<WaveBattleProgressUI>();
    EXPECT_EQ(Texts(track), "1|2|3|4|5");

    // Hand-set counts last only while the battle does not step.
    const Ref<ArenaWave> wave = TheBattle().Arena->CurrentWave;
    TheBattle().Arena->CurrentWave = New<ArenaWave>(*TheBattle().Arena, wave->Config, 1);
    TheBattle().Arena->CurrentWaveIndex = 1;
    StepSeconds(2.0f);
    // One wave of five is behind, which fills a fifth. The track hasn't begun to scroll this
    // early.
    EXPECT_NEAR(track.Progress->Value(), 0.2f, 0.002f);
    EXPECT_EQ(track.InnerContainer->AnchoredPosition().X, 0.0f);
    EXPECT_TRUE(IsShown(track.PointUis.Behaviours[0]->Completed));
    // The current wave isn't marked as completed, just the one before it.
    EXPECT_FALSE(IsShown(track.PointUis.Behaviours[1]->Completed));

    TheBattle().Arena->CurrentWaveIndex = 4;
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(track.InnerContainer->AnchoredPosition().X, -track.MaxScroll);
}

}
}
