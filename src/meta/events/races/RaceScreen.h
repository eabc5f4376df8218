#pragma once

#include "meta/avatars/AvatarComponent.h"
#include "meta/events/races/RaceUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// What a race's screen does alike over its own race and rows: it catches the bots up as it shows and once a second,
/// lays out a row a racer, offers a failed race again on a tap, closes at the launch's end and tells the race, as it
/// goes, that a finished race has been seen. TRace is the race's profile component, TRow its row and TOpener its
/// opener. The race's screen says what its rewards, its rows' medals and chests and its words show, and whether a
/// failed race waits to be raced again.
template <class TRace, class TRow, class TOpener>
class RaceScreen : public RaceUI {
public:
    std::vector<Handle<TRow>> Rows;  ///< Row 0 is the player, row i the bot i - 1.

    void ShowWithoutActivation() {
        EnsureInit();
        Race().Simulate();
        Race().MarkInterfaceSeen();
        Refresh();
    }

    void ShowProgress() { ShowWithoutActivation(); }

    void Refresh() {
        if (!Rows.empty()) {
            RefreshPlayerRow(*Rows[0]);
        }
        for (std::size_t row = 1; row < Rows.size(); ++row) {
            RefreshBotRowAt(row);
        }
        TimerText->SetText(
            ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(std::max(0, Race().RemainTime())));
        DescriptionText->SetText(GetDescription());
        UpdateContinueState();
    }

    void Tick() override {
        TRace& race = Race();
        if (race.IsRacing() && race.RemainTime() < 1) {
            race.RefreshEventActivity();
            SuppressAcknowledge = true;
            Close();
            return;
        }
        race.Simulate();
        race.TakeProgressAnim();
        Refresh();
    }

    virtual std::string GetDescription() const = 0;

    void UpdateContinueState() { ShowContinueState(FailedPending() && Race().IsActive(), Race().HasUnclaimedReward()); }

    void OnTapToContinue() {
        if (!FailedPending()) {
            return;
        }
        UI::RegisterPopupAction([] { return TOpener::ShowStart(); }, true);
        Close();
    }

protected:
    static TRace& Race() { return *TRace::Current(); }

    /// Progress up a ladder of the given length; a ladder shorter than one level counts as one.
    static float ProgressOf(int level, int levels) {
        return static_cast<float>(level) / static_cast<float>(std::max(1, levels));
    }

    /// A lost race waits to be raced again.
    virtual bool FailedPending() const = 0;
    /// What the race's rewards show, once as the screen first shows.
    virtual void ShowRewards() = 0;
    /// The player's medal and chest; the rest of the row is laid out.
    virtual void RefreshPlayerMedal(TRow& row) = 0;
    /// The medal and chest of the bot at index; the rest of the row is laid out.
    virtual void RefreshBotMedal(TRow& row, int index, bool finished) = 0;

    /// Shows a racer at its level of the ladder, with its face and name.
    static void ShowRacer(TRow& row, int level, int levels, std::int32_t avatar, const std::string& name) {
        row.SetVisible(true);
        row.SetProgress(ProgressOf(level, levels));
        row.SetIcon(avatar);
        row.SetName(name);
        row.SetLevel(level, level >= levels);
    }

    bool HasUnclaimedReward() const override { return Race().HasUnclaimedReward(); }

    void WhenDestroyed() override {
        if (!SuppressAcknowledge && TRace::Current()) {
            Race().AcknowledgeCompleted();
        }
    }

private:
    void EnsureInit() {
        if (Initialized) {
            return;
        }
        Initialized = true;
        ShowRewards();
        if (!Rows.empty()) {
            Rows[0]->SetChestClick([self = Handle<RaceScreen>(this)] {
                if (self) {
                    self->OnClaimChest();
                }
            });
        }
        TickEverySecond();
    }

    void RefreshPlayerRow(TRow& row) {
        const TRace& race = Race();
        ShowRacer(row, race.Race().Level, race.LadderLevels(), Profile().Avatar().Icon(), Profile().Avatar().Name());
        RefreshPlayerMedal(row);
    }

    /// A row without a bot is hidden.
    void RefreshBotRowAt(std::size_t row) {
        TRow& view = *Rows[row];
        const int index = static_cast<int>(row) - 1;
        const TRace& race = Race();
        if (index >= static_cast<int>(race.Bots().size())) {
            view.SetVisible(false);
            return;
        }
        const typename TRace::Bot& bot = race.Bots()[static_cast<std::size_t>(index)];
        ShowRacer(view, bot.Level, race.LadderLevels(), bot.Avatar, bot.Name);
        RefreshBotMedal(view, index, bot.Level >= race.LadderLevels());
    }
};

}
