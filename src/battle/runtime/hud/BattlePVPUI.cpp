/*
 * Ranks the heroes of a battle anew in every frame and shows the player's place among them. The
 * widget registers itself in Instance and hides; Init then shows it and supplies the two functions
 * that give a hero's score and its text. Refresh sorts first, as the count, the player's place and
 * the rows are all read from _ranking.
 */
#include "battle/runtime/hud/BattlePVPUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

namespace {

/// The key of "st", "nd", "rd" or "th".
const char* SuffixKey(int place) {
    constexpr const char* Podium[] = {"pvp.suffix.first", "pvp.suffix.second", "pvp.suffix.third"};
    // Places 1 to 3 pick entries 0 to 2; other places share one key.
    return place >= 1 && place <= std::ssize(Podium) ? Podium[place - 1] : "pvp.suffix.other";
}

bool IsAlive(const Handle<Hero>& hero) {
    return !hero->Health->IsDead;
}

}

// Statics outlive the widget, so they have to be emptied by hand.
ON_RESET {
    BattlePVPUI::Instance = {};
    BattlePVPUI::GetScoreImpl = {};
    BattlePVPUI::GetScoreTextImpl = {};
}

DESCRIBE(BattlePVPUI::ParticipantUI) {
    FIELD(Container);
    FIELD(NameText);
    FIELD(ScoreText);
    FIELD(PlaceText);
}

DESCRIBE(BattlePVPUI, Component) {
    FIELD(ParticipantsCountText);
    FIELD(CurrentPlace);
    FIELD(CurrentPlaceSuffix);
    FIELD(ParticipantUis);
}

void BattlePVPUI::Init(std::function<int(Hero&)> getScore, std::function<std::string(Hero&)> getScoreText) {
    // Without a widget the functions are not kept either, and scores stay at 0.
    if (!Instance) {
        return;
    }
    Instance->SetActive(true);
    GetScoreImpl = std::move(getScore);
    GetScoreTextImpl = std::move(getScoreText);
    Instance->Refresh();
}

int BattlePVPUI::GetScore(Hero& hero) {
    return GetScoreImpl ? GetScoreImpl(hero) : 0;
}

std::string BattlePVPUI::GetScoreText(Hero& hero) {
    return GetScoreTextImpl ? GetScoreTextImpl(hero) : std::string();
}

void BattlePVPUI::WhenCreated() {
    // Registered before it hides, so that Init can find the hidden widget.
    Instance = this;
    SetActive(false);
}

void BattlePVPUI::EachFrame() {
    Refresh();
}

void BattlePVPUI::Refresh() {
    if (!Battle::Active || !Battle::Active->Hero) {
        return;
    }
    RankHeroes();
    const Handle<Hero> player = Battle::Active->Hero;
    // The living are sorted to the front, so this count is also the index of the first dead hero.
    const int livingCount = static_cast<int>(std::ranges::count_if(_ranking, IsAlive));
    const int playerIndex = static_cast<int>(std::find(_ranking.begin(), _ranking.end(), player) - _ranking.begin());
    ParticipantsCountText->SetText(Format("{0}/{1}", livingCount, _ranking.size()));
    CurrentPlace->SetText(ToText(playerIndex + 1));
    CurrentPlaceSuffix->SetText(Localized(SuffixKey(playerIndex + 1)));
    ShowRows(livingCount, playerIndex);
}

void BattlePVPUI::RankHeroes() {
    // Compared from left to right: the living come before the dead, then the higher score, then
    // the player among equals. With living rivals at 7 and 5 and the player at 5, the player is
    // second; a dead hero with 9 comes after all three.
    const auto rankOf = [](const Handle<Hero>& hero) {
        return std::tuple(IsAlive(hero), GetScore(*hero), hero.Get() == Battle::Active->Hero.Get());
    };
    _ranking.assign(Battle::Active->Heroes.begin(), Battle::Active->Heroes.end());
    // Being stable, the sort leaves other ties in the order of Heroes, so equal rivals do not swap
    // rows between frames.
    std::ranges::stable_sort(_ranking, std::greater(), rankOf);
}

void BattlePVPUI::ShowRows(int livingCount, int playerIndex) {
    const int rowCount = static_cast<int>(ParticipantUis.size());
    // The window ends at the player once the rows run out: with 3 rows and the player at index 4
    // it starts at 2 and shows places 3 to 5, while at index 1 it starts at 0.
    const int firstShown = std::max(0, playerIndex - rowCount + 1);
    for (int i = 0; i < rowCount; ++i) {
        const ParticipantUI& row = ParticipantUis[i];
        // With two heroes alive and three rows, the third is hidden.
        row.Container->SetActive(i < livingCount);
        if (i >= livingCount) {
            continue;
        }
        const int index = std::min(firstShown + i, livingCount - 1);
        const std::string* name = Battle::Active->HeroNames.Find(_ranking[index]);
        // Names are plain text, so a tag in one appears as typed instead of styling the row.
        row.NameText->SetMarkup(false);
        row.NameText->SetText(name ? *name : std::string());
        row.ScoreText->SetText(GetScoreText(*_ranking[index]));
        row.PlaceText->SetText(ToText(index + 1));
    }
}

}
