#pragma once

#include "core/random/SystemRandom.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"

#include <map>
#include <string>

namespace engine {
class Playthrough;
struct LogMessage;
}

namespace game {

/// Plays the player's whole loop again and again, as a player does: Play on the main menu, the battle with the bot,
/// its result screen and back to the main menu, with random taps between the steps. After each loop the objects,
/// the scene's objects and the popups must be back where they were the first time the player stood as far.
class MenuSoak {
public:
    enum class Ending { Won, Lost, Left };

    /// What one loop leaves behind, counted in the main menu opened afresh, with its background battle ended.
    struct Census {
        std::size_t Objects = 0;
        std::size_t SceneObjects = 0;   ///< Without those in pools.
        std::size_t PooledObjects = 0;  ///< The scene's objects that pools keep for reuse.
        int Popups = 0;
        /// The scene's objects by the path of their branch, three levels deep, to tell where a difference lies.
        std::map<std::string, std::size_t> Branches;
        /// The main menu's views that come and go with the clock and stood at the count, by their type.
        std::string TimedViews;

        /// Whether a later count of the same standing shows nothing left behind: the scene's objects alike, no popup,
        /// and no more live objects than the effects' pools and the last tweens of closed popups account for.
        bool Holds(const Census& later) const;
    };

    MenuSoak(int seed, engine::Playthrough& play);
    ~MenuSoak();
    MenuSoak(const MenuSoak&) = delete;
    MenuSoak& operator=(const MenuSoak&) = delete;

    /// Brings the game to the main menu's battle tab with no popup open, whatever screen it stands on.
    void ReachMainMenu();
    /// One loop from the main menu back to it, counted at its end. Gives how the battle really ended.
    Ending PlayLoop(int loop);
    /// Throws when the loop left the game with more things than the first loop that ended in the same standing of
    /// the player, or with its input blocked.
    void CheckWhatRemains(int loop);

    /// Where the last random tap of the loop landed, for a failure's message.
    std::string LastTap() const;
    int ComparedLoops() const { return _comparedLoops; }
    int TapsMade() const { return _tapsMade; }
    int TapsSkipped() const { return _tapsSkipped; }
    std::size_t Standings() const { return _firstCensus.size(); }
    const Census& FirstCensus() const { return _first; }
    /// The most that a count rose over the first count of its standing, in any loop.
    const Census& LargestRise() const { return _largestRise; }
    const Census& LastCensus() const { return _last; }

    /// How many objects, active or not, make up each branch of the running scene.
    static std::map<std::string, std::size_t> CountSceneObjects();
    /// The branches whose objects differ between two counts, with the difference.
    static std::string DescribeBranchChanges(const Census& first, const Census& later);
    /// The player's saved record with its figures and texts left out, and the campaign's level: what a grant of gold
    /// leaves alike and a new item, hero, mail or level changes. The main menu's landscape follows the level.
    static std::string StandingOfPlayer();
    /// Which of the views that come and go with the clock stand in the running scene.
    static std::string TimedViewsInScene();

private:
    Census CountInFreshMainMenu();
    void TapAtRandom(int most);
    bool IsDoorOut(Vector2 point) const;
    void Tap(Vector2 point);
    void StartBattle();
    void TopUpEnergy();
    Ending PlayBattle();
    void ClosePause();
    void WaitForResultScreen();
    void Win();
    void Lose();
    void Leave();
    void LeaveResultScreen();
    void ClosePopups();
    void WaitWhileLoading();
    void PlayForAWhile(float mostSeconds);
    void Run(const std::string& line);
    bool Holds(const std::string& condition);
    void NoticeLog(const engine::LogMessage& message);
    void NoticePurchase();

    SystemRandom _random;
    engine::Playthrough& _play;
    std::map<std::string, Census> _firstCensus;
    Census _first;
    Census _last;
    Census _largestRise;
    int _comparedLoops = 0;
    int _tapsMade = 0;
    int _tapsSkipped = 0;
    std::string _lastTap;
    std::string _doorOpened;
    Subscription _logSubscription = Subscription::None;
    Subscription _purchaseSubscription = Subscription::None;
};

}
