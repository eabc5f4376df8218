#include "app/drive/MenuSoak.h"

#include "app/drive/ScriptCondition.h"
#include "app/drive/Soak.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleUI.h"
#include "battle/units/UnitHealth.h"
#include "engine/format/Format.h"
#include "engine/input/InputFeed.h"
#include "engine/math/Random.h"
#include "engine/object/Log.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/Screen.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/script/ScriptCommands.h"
#include "engine/ui/EventSystem.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/menu/UI.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "presentation/widgets/InputBlockerUI.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <span>

namespace game {

namespace {
/// The views whose controls a random tap leaves alone: those that sell for real money, those that open a page outside
/// the game, and those that lead off the loop into a scene of another mode. A tap that lands on, or inside, one of
/// them is skipped; a tap anywhere else is made, on a control or on nothing.
constexpr std::string_view DoorsOut[] = {
    // Real money.
    "SpecialPacksUI",
    "SpecialPacksCategoryUI",
    "SpecialPackButtonUI",
    "BattlepassBuyUI",
    "BattlePassPurchaseButton",
    "EvolveOfferUI",
    "PowerFundUI",
    "PowerFundBuyUI",
    "BattlePassShopCategoryUI",
    "MultiPurchaseOfferUI",
    "SinglePurchaseOfferUI",
    "FirstWeekPassUI",
    "MoneyBoxUI",
    "MoneyBoxButton",
    "XCoinDisplay",
    "GemsShopCategoryUI",
    "FirstPurchaseShopCategoryUI",
    "MainShopCategoryOfferUI",
    "MainShopOfferScrollerUI",
    "MainShopPackOfferUI",
    "MainShopTripleOfferUI",
    "HeroOfferUI",
    "OneItemOfferUI",
    "BattleLoseOfferUI",
    "EventPackLoseOfferUI",
    "OfferButtonsUI",
    "NotEnoughtOfferUI",
    "ChainOfferUI",
    "ChainOfferButton",
    // Pages outside the game.
    "GameSettingsPopup",
    "RateUsUI",
    "PromoCodePopupUI",
    "AgeGateUI",
    // Other modes and their scenes.
    "AlternativeModesButton",
    "TravelingButtonUI",
    "GrandKickoffButton",
    "ShowPopupButton",
};

/// The main menu's background battle: its landscapes follow the level, and the hero's shouts come by chance.
constexpr std::string_view BackgroundBattleStage = "MenuBattle";
/// Main-menu views that stand or not by the hour of the soak's clock, not by what a loop leaves behind: the Lava King's
/// button goes once the time to buy a continue after the last life has run out. Which of them stand is part of the
/// standing of the player.
constexpr std::string_view TimedViews[] = {"LavaKingButton"};
/// Branches that keep views for reuse: each grows when more of its views are out at once than ever before. The loading
/// screen lives across scene loads and adds a line for the order board's tasks when a battle shows more of them than
/// any before.
constexpr std::string_view PooledBranches[] = {"GameManagers/TooltipsManager/Tooltips",
                                               "LoadingScreen/Screen/BattleInfo/Orders"};
/// How deep the scene's branches are counted each on its own.
constexpr int BranchDepth = 3;
/// About ten tooltips' views, where a tooltip that is never given back would add one each loop.
constexpr std::size_t PooledObjectsMargin = 100;
constexpr int TapsInMenu = 12;
constexpr int TapsInBattle = 4;
constexpr int TapsOnResult = 4;
constexpr int MostPopupRounds = 40;
constexpr int MostStepsHome = 30;
constexpr int EnergyFloor = 10;
constexpr int EnergyTopUp = 30;

/// A view renamed or removed would let random taps through to what it guarded.
void CheckDoorsOutExist() {
    for (const std::string_view name : DoorsOut) {
        if (!TypeInfo::Find(name)) {
            Throw(Format("there is no view {0} to keep random taps away from", name));
        }
    }
}

/// The first of the views that the object carries, or an empty name.
std::string_view ViewAmong(const SceneObject& node, std::span<const std::string_view> views) {
    for (const Ref<Component>& component : node.Components()) {
        const std::string_view type = TypeInfo::Of(*component).ShortName();
        if (std::ranges::find(views, type) != views.end()) {
            return type;
        }
    }
    return {};
}

bool IsDoorOutObject(const SceneObject& node) {
    return !ViewAmong(node, DoorsOut).empty();
}

void CollectTimedViews(const Transform& transform, std::set<std::string_view>& found) {
    if (const std::string_view view = ViewAmong(transform.GetSceneObject(), TimedViews); !view.empty()) {
        found.insert(view);
    }
    for (const Transform* child : transform.Children()) {
        CollectTimedViews(*child, found);
    }
}

std::size_t CountBelow(const Transform& transform) {
    std::size_t count = 1;
    for (const Transform* child : transform.Children()) {
        count += CountBelow(*child);
    }
    return count;
}

/// Below the depth of a branch, each object counts for the branch it lies in.
void CountBranches(const Transform& transform, const std::string& path, int depth,
                   std::map<std::string, std::size_t>& branches) {
    const std::string own =
        path.empty() ? transform.GetSceneObject().Name() : path + "/" + transform.GetSceneObject().Name();
    if (depth == BranchDepth) {
        branches[own] += CountBelow(transform);
        return;
    }
    branches[own] += 1;
    for (const Transform* child : transform.Children()) {
        CountBranches(*child, own, depth + 1, branches);
    }
}

/// A pool's branch holds the views below it, not itself; one as deep as the counted branches holds its whole count.
bool IsPooled(const std::string& branch) {
    return std::ranges::any_of(PooledBranches, [&](std::string_view pool) {
        if (branch == pool) {
            return std::ranges::count(pool, '/') == BranchDepth;
        }
        return branch.size() > pool.size() && branch.starts_with(pool) && branch[pool.size()] == '/';
    });
}

std::size_t SumOf(const std::map<std::string, std::size_t>& branches, bool pooled) {
    std::size_t sum = 0;
    for (const auto& [path, count] : branches) {
        sum += IsPooled(path) == pooled ? count : 0;
    }
    return sum;
}

/// Figures and texts become their kind; lists keep their length and objects their keys.
void WriteShape(const Json& json, std::string& shape) {
    if (json.IsArray() || json.IsObject()) {
        shape += json.IsArray() ? '[' : '{';
        for (std::size_t index = 0; index < json.Size(); ++index) {
            if (json.IsObject()) {
                shape += json.Keys()[index];
                shape += ':';
            }
            WriteShape(json.Items()[index], shape);
            shape += ',';
        }
        shape += json.IsArray() ? ']' : '}';
        return;
    }
    shape += json.IsNull() ? 'n' : json.IsBool() ? 'b' : json.IsNumber() ? '0' : 's';
}

bool IsUndecided() {
    return Battle::Active && Battle::Active->Hero->BattleStats->Result == BattleStats::Results::None;
}

bool InBattle() {
    return Scenes::CurrentName() == "Battle" && Battle::Active;
}

bool IsPauseOpen() {
    return BattleUI::Instance && BattleUI::Instance->BattlePauseUI;
}

std::string DescribeCensus(const MenuSoak::Census& census) {
    return Format("{0} objects, {1} in the scene and {2} in its pools, {3} popups", census.Objects, census.SceneObjects,
                  census.PooledObjects, census.Popups);
}

std::size_t RiseOf(std::size_t first, std::size_t later) {
    return later > first ? later - first : 0;
}

MenuSoak::Ending EndingOfBattle() {
    if (IsUndecided()) {
        return MenuSoak::Ending::Left;
    }
    const bool won = Battle::Active->Hero->BattleStats->Result == BattleStats::Results::Win;
    return won ? MenuSoak::Ending::Won : MenuSoak::Ending::Lost;
}

}

/// The first loop that ends in a standing of the player counts what it leaves behind; every later loop that ends in
/// that standing must leave as much.
SCRIPT_COMMAND("menu-soak", "LOOPS [SEED]") {
    const int loops = arguments.TakeInteger();
    const int seed = arguments.HasMore() ? arguments.TakeInteger() : Random::NextSeed();
    CheckDoorsOutExist();
    Soak::LoadAllContent();
    MenuSoak soak(seed, play);
    soak.ReachMainMenu();
    std::map<MenuSoak::Ending, int> endings;
    for (int loop = 1; loop <= loops; ++loop) {
        try {
            ++endings[soak.PlayLoop(loop)];
        } catch (const std::exception& error) {
            Throw(Format("loop {0} of seed {1}, after {2}: {3}", loop, seed, soak.LastTap(), error.what()));
        }
    }
    std::puts(Format("{0} loops, seed {1}: {2} won, {3} lost, {4} left; {5} random taps made, {6} skipped", loops, seed,
                     endings[MenuSoak::Ending::Won], endings[MenuSoak::Ending::Lost], endings[MenuSoak::Ending::Left],
                     soak.TapsMade(), soak.TapsSkipped())
                  .c_str());
    std::puts(Format("{0} loops compared in {1} standings of the player; first {2}; last {3}", soak.ComparedLoops(),
                     soak.Standings(), DescribeCensus(soak.FirstCensus()), DescribeCensus(soak.LastCensus()))
                  .c_str());
    std::puts(Format("largest rise over the first count of a standing: {0} objects, {1} in the scene",
                     soak.LargestRise().Objects, soak.LargestRise().SceneObjects)
                  .c_str());
}

MenuSoak::MenuSoak(int seed, engine::Playthrough& play) : _random(seed), _play(play) {
    _logSubscription = Log::OnMessage().Add([this](const LogMessage& message) { NoticeLog(message); });
    _purchaseSubscription = Purchaser::OnPurchaseStarted().Add([this] { NoticePurchase(); });
}

MenuSoak::~MenuSoak() {
    Log::OnMessage().Remove(_logSubscription);
    Purchaser::OnPurchaseStarted().Remove(_purchaseSubscription);
}

void MenuSoak::ReachMainMenu() {
    for (int step = 0; step < MostStepsHome && !(Scenes::CurrentName() == "MainMenu" && !Game::Loading()); ++step) {
        WaitWhileLoading();
        if (!InBattle()) {
            PlayForAWhile(1.0f);
        } else if (IsUndecided()) {
            Leave();
        } else {
            LeaveResultScreen();
        }
    }
    WaitWhileLoading();
    Run("wait scene = MainMenu");
    Run("wait no LoadingScreen/Screen");
    ClosePopups();
    Run("if no PlayButton then tap BattleTab");
    Run("wait PlayButton");
}

MenuSoak::Ending MenuSoak::PlayLoop(int loop) {
    _lastTap.clear();
    TapAtRandom(TapsInMenu);
    ReachMainMenu();
    StartBattle();
    const Ending ending = PlayBattle();
    if (ending != Ending::Left && InBattle()) {
        TapAtRandom(TapsOnResult);
    }
    ReachMainMenu();
    CheckWhatRemains(loop);
    return ending;
}

void MenuSoak::CheckWhatRemains(int loop) {
    // Long enough for the coins of a grant to land and the last sounds to end.
    constexpr float SettleSeconds = 3.0f;
    _play.RunSeconds(SettleSeconds);
    if (!EventSystem::IsEnabled() || InputBlockerUI::IsShown() || UI::ShowPopupsLocked()) {
        Throw(Format("the input is blocked after loop {0}", loop));
    }
    _last = CountInFreshMainMenu();
    if (loop == 1) {
        _first = _last;
    }
    if (_last.PooledObjects > _first.PooledObjects + PooledObjectsMargin) {
        Throw(Format("after loop {0} the pools keep {1} of the scene's objects, and they kept {2} after the first",
                     loop, _last.PooledObjects, _first.PooledObjects));
    }
    const std::string standing = StandingOfPlayer() + " with " + _last.TimedViews;
    const auto [known, isNew] = _firstCensus.try_emplace(standing, _last);
    if (isNew) {
        return;
    }
    ++_comparedLoops;
    _largestRise.Objects = std::max(_largestRise.Objects, RiseOf(known->second.Objects, _last.Objects));
    _largestRise.SceneObjects =
        std::max(_largestRise.SceneObjects, RiseOf(known->second.SceneObjects, _last.SceneObjects));
    if (!known->second.Holds(_last)) {
        Throw(Format("after loop {0} there are {1}, and there were {2} the first time the player stood as far{3}", loop,
                     DescribeCensus(_last), DescribeCensus(known->second),
                     DescribeBranchChanges(known->second, _last)));
    }
}

/// The main menu as the loop left it also holds what a tab or a tutorial of that visit built. So it is opened again, as
/// the result screen opens it, and counted once its popups are closed, with its background battle ended, which spawns
/// and fights at random; then it is opened once more for the next loop.
MenuSoak::Census MenuSoak::CountInFreshMainMenu() {
    Game::OpenMainMenu(nullptr, true);
    ReachMainMenu();
    Battle::Dispose();
    _play.RunFrames(2);
    Census census = {.Objects = Object::LiveCount(), .Popups = UI::PopupsCount(), .Branches = CountSceneObjects()};
    census.SceneObjects = SumOf(census.Branches, false);
    census.PooledObjects = SumOf(census.Branches, true);
    census.TimedViews = TimedViewsInScene();
    Game::OpenMainMenu(nullptr, true);
    ReachMainMenu();
    return census;
}

/// The pools of the battle's effects keep what the busiest battle so far needed, and a closed popup may wait a while
/// for its last tween: some tens of objects (46 at most in a thousand loops). The scene's own objects must match
/// exactly.
bool MenuSoak::Census::Holds(const Census& later) const {
    constexpr std::size_t ObjectsMargin = 100;
    return later.Objects <= Objects + ObjectsMargin && later.SceneObjects == SceneObjects && later.Popups == 0;
}

std::map<std::string, std::size_t> MenuSoak::CountSceneObjects() {
    std::map<std::string, std::size_t> branches;
    for (const Handle<SceneObject>& root : Scenes::Roots()) {
        if (root->Name() != BackgroundBattleStage) {
            CountBranches(root->GetTransform(), "", 0, branches);
        }
    }
    return branches;
}

std::string MenuSoak::TimedViewsInScene() {
    std::set<std::string_view> found;
    for (const Handle<SceneObject>& root : Scenes::Roots()) {
        CollectTimedViews(root->GetTransform(), found);
    }
    std::string names;
    for (const std::string_view view : found) {
        names += names.empty() ? "" : ", ";
        names += view;
    }
    return names.empty() ? std::string("no timed view") : names;
}

std::string MenuSoak::DescribeBranchChanges(const Census& first, const Census& later) {
    std::map<std::string, long long> changes;
    for (const auto& [path, count] : later.Branches) {
        changes[path] += static_cast<long long>(count);
    }
    for (const auto& [path, count] : first.Branches) {
        changes[path] -= static_cast<long long>(count);
    }
    std::string text;
    for (const auto& [path, change] : changes) {
        if (change != 0 && !IsPooled(path)) {
            text += Format("\n    {0} {1}{2}", path, change > 0 ? "+" : "", change);
        }
    }
    return text;
}

std::string MenuSoak::StandingOfPlayer() {
    std::string shape;
    WriteShape(IGetCurrentPlayer::Profile()->Data().ToJson(), shape);
    return shape + " at level " + ScriptCommands::ReadValue("campaign-level").Dump();
}

/// Points anywhere on the screen, each tapped through the real input and followed by a pause of up to a second.
void MenuSoak::TapAtRandom(int most) {
    for (int count = _random.NextInt(most + 1); count > 0; --count) {
        const Vector2 size = Screen::Size();
        const Vector2 point = {size.X * _random.NextFloat(0.0f, 1.0f), size.Y * _random.NextFloat(0.0f, 1.0f)};
        if (IsDoorOut(point)) {
            ++_tapsSkipped;
        } else {
            Tap(point);
        }
        PlayForAWhile(1.0f);
    }
}

bool MenuSoak::IsDoorOut(Vector2 point) const {
    const Handle<SceneObject> control = EventSystem::ClickHandlerOf(EventSystem::Raycast(point).Target);
    for (Handle<Transform> node = control ? control->GetTransform() : Handle<Transform>(); node;
         node = node->Parent()) {
        if (IsDoorOutObject(node->GetSceneObject())) {
            return true;
        }
    }
    return false;
}

std::string MenuSoak::LastTap() const {
    return _lastTap.empty() ? std::string("no random tap") : "the random tap at " + _lastTap;
}

void MenuSoak::Tap(Vector2 point) {

    // A finger of its own, which no script or bot holds.
    constexpr int Finger = 7;
    const Handle<SceneObject> control = EventSystem::ClickHandlerOf(EventSystem::Raycast(point).Target);
    _lastTap = Format("{0},{1} on {2}", point.X, point.Y, control ? control->Path() : std::string("nothing"));
    ++_tapsMade;
    InputFeed::FingerDown(Finger, point);
    _play.RunFrames(3);
    InputFeed::FingerUp(Finger, point);
    _play.RunFrames(2);
    if (!_doorOpened.empty()) {
        Throw("it " + _doorOpened);
    }
    if (Loop::IsQuitRequested()) {
        Throw("it quit the game");
    }
}

void MenuSoak::StartBattle() {
    TopUpEnergy();
    Run("tap PlayButton");
    Run("wait scene = Battle");
    WaitWhileLoading();
    Run("wait no LoadingScreen/Screen");
    Run("autoplay");
}

/// Energy comes back with time; the soak gives it back at once, as a player would wait for it.
void MenuSoak::TopUpEnergy() {
    EnergyComponent& energy = IGetCurrentPlayer::Profile()->Energy();
    if (energy.GetAmount() < EnergyFloor) {
        energy.AddEnergy(EnergyTopUp);
        _play.RunFrames();
    }
}

MenuSoak::Ending MenuSoak::PlayBattle() {
    PlayForAWhile(6.0f);
    TapAtRandom(TapsInBattle);
    if (!InBattle() || !IsUndecided()) {
        return InBattle() ? EndingOfBattle() : Ending::Left;
    }
    ClosePause();
    PlayForAWhile(6.0f);
    const auto wanted = static_cast<Ending>(_random.NextInt(3));
    if (wanted == Ending::Won) {
        Win();
    } else if (wanted == Ending::Lost) {
        Lose();
    } else {
        Leave();
        return Ending::Left;
    }
    WaitForResultScreen();
    return EndingOfBattle();
}

/// A speech of the level's story may hold the end back until it is tapped away.
void MenuSoak::WaitForResultScreen() {
    constexpr int MostSeconds = 30;
    for (int second = 0; second < MostSeconds && !Holds("\"To the camp\""); ++second) {
        if (Holds("\"Tap to continue\"")) {
            Run("tap \"Tap to continue\"");
        }
        _play.RunSeconds(1.0f);
    }
    Run("wait \"To the camp\"");
}

/// Through its own buttons: the give-up question and the statistics that a tap opened first, then the pause, and the
/// countdown after it.
void MenuSoak::ClosePause() {
    Run("if LeaveButton then tap StayButton");
    Run("if Pause/Statistics then tap \"Close\" in Pause/Statistics");
    Run("if ResumeButton then tap ResumeButton");
    _play.WaitUntilClear([] { return IsPauseOpen() ? "the pause does not close" : ""; });
    Run("wait no UnpauseCountdown");
}

void MenuSoak::Win() {
    constexpr int MostWaves = 100;
    for (int wave = 0; wave < MostWaves && IsUndecided(); ++wave) {
        Battle::Active->CheatComplete();
        _play.RunSeconds(1.5f);
    }
    // Some levels end on a goal of their own rather than on their last wave.
    if (IsUndecided()) {
        Lose();
    }
}

/// The blow is repeated, as a shield may take one; a fallen hero may still be offered a revival.
void MenuSoak::Lose() {
    _play.WaitUntilClear([] {
        if (!IsUndecided()) {
            return "";
        }
        UnitHealth& health = *Battle::Active->Hero->Health;
        if (health.IsDead) {
            return "";
        }
        health.InfiniteHealth = false;
        health.ReceiveDamage({.Value = health.MaxHealth()});
        return health.IsDead || !IsUndecided() ? "" : "the hero does not fall";
    });
}

/// Through the pause: home, then give up.
void MenuSoak::Leave() {
    if (!IsPauseOpen()) {
        Run("key escape");
    }
    Run("if no LeaveButton then tap HomeButton");
    Run("tap LeaveButton");
    Run("wait no Hud");
}

/// Whatever a tap opened over it is closed first, by the back key; the screen may still be on its way.
void MenuSoak::LeaveResultScreen() {
    if (UI::PopupsCount() > 1) {
        Run("key escape");
    } else if (Holds("\"To the camp\"")) {
        Run("tap \"To the camp\"");
    } else {
        _play.RunSeconds(1.0f);
    }
}

/// The latest first: each by its own button where it has a known one, else by the back key (a tap opened an item's
/// details over the rewards, which cover their button); one that the back key leaves open, as a chest
/// that deals its cards one by one, by a tap on its middle. Until for a second none has come and none is held back.
void MenuSoak::ClosePopups() {
    int quietRounds = 0;
    int backKeysUnanswered = 0;
    std::string lastTop;
    for (int round = 0; round < MostPopupRounds && quietRounds < 2; ++round) {
        _play.RunSeconds(0.5f);
        if (UI::PopupsCount() == 0) {
            quietRounds = UI::ShowPopupsLocked() ? 0 : quietRounds + 1;
            continue;
        }
        quietRounds = 0;
        const std::string top = UI::GetLastPopupName();
        backKeysUnanswered = top == lastTop ? backKeysUnanswered + 1 : 0;
        lastTop = top;
        if (top == "FeatureUnlockedPopup" && Holds("FeatureUnlockedPopup/Great")) {
            Run("tap FeatureUnlockedPopup/Great");
        } else if (top == "RewardsPopup" && Holds("RewardsPopup/Continue")) {
            Run("tap RewardsPopup/Continue");
        } else if (backKeysUnanswered >= 2) {
            Run("tap 50%,50%");
        } else {
            Run("key escape");
        }
    }
    if (UI::PopupsCount() > 0 || UI::ShowPopupsLocked()) {
        Throw(Format("{0} popups stay open, the last {1}, and showing them is locked: {2}", UI::PopupsCount(),
                     UI::GetLastPopupName(), UI::ShowPopupsLocked()));
    }
}

void MenuSoak::WaitWhileLoading() {
    _play.WaitUntilClear([] { return Game::Loading() ? "the scene change does not end" : ""; });
}

void MenuSoak::PlayForAWhile(float mostSeconds) {
    _play.RunSeconds(_random.NextFloat(0.0f, mostSeconds));
}

void MenuSoak::Run(const std::string& line) {
    ScriptCommands::Execute(SplitScriptLine(line), _play);
}

bool MenuSoak::Holds(const std::string& condition) {
    ScriptArguments arguments(SplitScriptLine(condition));
    return ParseScriptCondition(arguments)().empty();
}

void MenuSoak::NoticeLog(const LogMessage& message) {
    if (message.Text.starts_with("[Browser] Opening")) {
        _doorOpened = "opened a page outside the game";
    }
}

void MenuSoak::NoticePurchase() {
    _doorOpened = "began a purchase for real money";
}

}
