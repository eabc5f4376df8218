/*
 * Shows one leaderboard entry as a hero with a name and a score. Init stores the entry, draws the
 * name, asks the server for a newer player card and subscribes to the player's hero data. The
 * card's answer redraws the name, while hero updates go through RefreshHero. The subscription
 * lasts until the next Init or the view's destruction.
 */
#include "meta/leagues/screens/LeaderboardHeroUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/heroes/screens/HeroViewForUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(LeaderboardHeroUI, BehaviourWithPlayerProfile) {
    FIELD(HeroView);
    FIELD(Name);
    FIELD(Score);
    FIELD(Token).Optional();
    FIELD(ShowInfoButton).Optional();
    METHOD(ShowInfo);
}

void LeaderboardHeroUI::WhenCreated() {
    if (ShowInfoButton) {
        // The handler reads Entry at the time of the tap, so one subscription serves whatever
        // entry the view shows later.
        ShowInfoButton->onClick().Add(this, &LeaderboardHeroUI::ShowInfo);
    }
}

void LeaderboardHeroUI::WhenDestroyed() {
    // The hero data can outlive this view, so the subscription has to be removed before the view
    // goes.
    StopWatchingHero();
}

void LeaderboardHeroUI::Init(const LeaderboardRequests::LeaderboardEntry& entry,
                             const LeaderboardElementUI::ScoreText& scoreText, const Ref<engine::Sprite>& tokenIcon) {
    // The steps below read Entry, so it has to be replaced before they run.
    Entry = entry;
    RefreshName();
    RefreshCardInBackground();
    WatchHero();
    ShowScore(scoreText, tokenIcon);
}

void LeaderboardHeroUI::RefreshName() {
    LeaderboardElementUI::ShowPlain(Name, Entry.Info ? Entry.Info->Name : std::string());
}

void LeaderboardHeroUI::RefreshCardInBackground() {
    if (!Entry.Info || !HasProfile()) {
        return;
    }
    const std::string id = Entry.Info->PlayfabId;
    Profile().Server().Players().UpdateShortPlayerInfo(
        id, [view = Handle<LeaderboardHeroUI>(this), id](const Ref<PublicPlayerInfo>& card) {
            // An answer is used only if the view still exists and still shows the player it was
            // requested for; Init may have switched it to another player meanwhile.
            if (!view || !card || !view->Entry.Info || view->Entry.Info->PlayfabId != id) {
                return;
            }
            view->Entry.Info = card;
            view->RefreshName();
        });
}

void LeaderboardHeroUI::WatchHero() {
    // Leaving the former hero first keeps its updates from redrawing this view, and keeps a
    // repeated Init for the same player from subscribing twice.
    StopWatchingHero();
    if (!Entry.Info || !HasProfile()) {
        return;
    }
    HeroInfo = Profile().Server().Heroes().GetHeroInfo(Entry.Info->PlayfabId);
    if (!HeroInfo) {
        return;
    }
    HeroInfo->OnUpdateCompleted.Add(this, &LeaderboardHeroUI::RefreshHero);
    // The event reports later updates, so the data already at hand is drawn directly.
    RefreshHero(HeroInfo);
}

void LeaderboardHeroUI::StopWatchingHero() {
    if (HeroInfo) {
        // Unsubscribing needs the old reference, so it comes before HeroInfo is reset.
        HeroInfo->OnUpdateCompleted.RemoveAll(this);
    }
    HeroInfo = nullptr;
}

void LeaderboardHeroUI::RefreshHero(const Ref<PublicHeroInfo>& hero) {
    // An update can reach a view that is already destroyed, so this is checked before HeroView is
    // touched.
    if (IsDestroyed() || !hero || !HeroView) {
        return;
    }
    HeroView->Refresh(*hero);
}

void LeaderboardHeroUI::ShowScore(const LeaderboardElementUI::ScoreText& scoreText,
                                  const Ref<engine::Sprite>& tokenIcon) {
    LeaderboardElementUI::ShowPlain(Score, scoreText ? scoreText(Entry.Score) : engine::Format("{0}", Entry.Score));
    if (!Token) {
        return;
    }
    Token->GetSceneObject().SetActive(static_cast<bool>(tokenIcon));
    if (tokenIcon) {
        Token->SetSprite(tokenIcon);
    }
}

void LeaderboardHeroUI::ShowInfo() {
    LeaderboardElementUI::ShowEntryCard(Entry);
}

}
