/*
 * Runs the bot's grid, planner, goals, retreat and ladder on small maps of text and reports what
 * came out. SelfCheck walks the Checks table; an entry sets up its own data, so no check depends
 * on another having run. Route drives the planner alone, GoalOffering makes a goal with fixed
 * candidates, and RunLadder runs a core without a unit. The expected tiles and step counts are
 * worked out from the maps, so a change to a map or to MakeField's size means working them out
 * again.
 */
#include "battle/behaviours/bot/BotV4Check.h"

#include "battle/behaviours/bot/BotV4Context.h"
#include "battle/behaviours/bot/BotV4Core.h"
#include "battle/behaviours/bot/BotV4LootGoal.h"
#include "battle/behaviours/bot/BotV4TableGoal.h"
#include "engine/format/Format.h"

#include <algorithm>

namespace game::BotV4Check {

namespace {

struct Result {
    bool Passed = false;
    std::string Detail;
};

struct Check {
    std::string_view Name;
    Result (*Run)();
};

// The centre of MakeField's field, whose columns are 0 to 10 and rows 0 to 4. A threat here lies
// on the straight line from the default hero at (0, 2) to (10, 2).
constexpr Vector2Int MidField = {5, 2};

template <class... Args>
Result Verdict(bool passed, std::string_view detail, const Args&... args) {
    // The detail is filled in on success too, so the report shows the measured values either way.
    return {passed, FormatInvariant(detail, args...)};
}

// Asks the planner directly, with the hero's position as the start. The state, target and margin
// go into the request only; the plan held in the context stays as it was.
BotV4Path::Plan Route(BotV4Context& context, BotV4State state, Vector2 target, int safeSteps = 0,
                      std::string_view rule = "Check") {
    return context.Path->Evaluate({rule, state, target, context.HeroPos, context.HeroPos, safeSteps});
}

Ref<BotV4TableGoal> GoalOffering(std::vector<Vector2> points, int safeSteps) {
    // The lambda owns the points, because the goal calls it after this function has returned.
    const auto offer = [points = std::move(points)](BotV4Context&, BotV4TableGoal& goal) {
        for (int i = 0; i < std::ssize(points); ++i) {
            goal.Offer(points[i], i);
        }
        return true;
    };
    return New<BotV4TableGoal>(BotV4TableGoal::Settings{.Name = "Check", .SafeSteps = safeSteps, .Candidates = offer});
}

struct LadderRun {
    BotV4Outcome Outcome = BotV4Outcome::Idle;
    std::string Rule;
    size_t Points = 0;
};

// The core gets a context but no unit, so there is no mover and the planner is told that no path
// is being walked. The rule's name is copied into the result because the core is local to this
// call.
LadderRun RunLadder(const Ref<BotV4Context>& context, std::vector<Ref<IBotV4Goal>> goals) {
    const Ref<BotV4Core> core = New<BotV4Core>(context, std::move(goals));
    const BotV4Outcome outcome = core->RunLadder();
    return {outcome, core->Decision(), context->PathBuffer.size()};
}

// The wall fills column 4 in rows 1 to 5, which leaves gaps at (4, 0) and (4, 6). Both are equally
// far, so either will do. By diagonal steps the way is three tiles out to a gap and three back,
// such as (2, 2), (3, 1), (4, 0), (5, 1), (6, 2), (7, 3): six points without the start.
Result PathGoesAroundWall() {
    const std::string_view open = "...........";
    const std::string_view wall = "....#......";
    const Ref<BotV4Context> context = MakeContext({open, wall, wall, wall, wall, wall, open}, {1, 3});
    std::vector<Vector2> path;
    const bool found = context->Grid->TryPath({1, 3}, {7, 3}, path);
    const bool viaGap =
        std::ranges::any_of(path, [](Vector2 point) { return point.IsNear({4, 0}) || point.IsNear({4, 6}); });
    return Verdict(found && path.size() == 6 && viaGap, "найден={0} точек={1} через_проём={2}", found, path.size(),
                   viaGap);
}

// The room on this map has no opening. A failed search must also leave the path empty, so that no
// partial route is taken for a whole one.
Result NoPathBehindWall() {
    const Ref<BotV4Context> context = MakeContext({"#####", "#...#", "#####", "..#..", "....."}, {0, 0});
    std::vector<Vector2> path;
    const bool found = context->Grid->TryPath({0, 0}, {2, 3}, path);
    return Verdict(!found && path.empty(), "найден={0} точек={1}", found, path.size());
}

Result ApproachToObjectInWall() {
    const Ref<BotV4Context> context = MakeContext({".....", "..#..", "....."}, {0, 0});
    const Vector2 wall = {2, 1};
    const std::optional<Vector2> approach = context->Grid->TryApproach(wall);
    // Without an approach the point falls back to the wall tile itself, which fails the verdict.
    const Vector2 point = approach.value_or(wall);
    const bool standable = context->Grid->IsStandable(point);
    return Verdict(standable && point != wall, "найден={0} точка={1:F0} проходима={2}", approach.has_value(), point,
                   standable);
}

// The area spans 1 to 3 on both axes and its centre (2, 2) is a wall, so the answer has to be
// another standable tile inside it. If nothing is found, the hero's (0, 0) is used, which is
// outside the area and fails.
Result DeepestTileOfZone() {
    const Ref<BotV4Context> context = MakeContext({".....", ".....", "..#..", ".....", "....."}, {0, 0});
    const RectArea area({2, 2}, {1, 1});
    const std::optional<Vector2> stand = context->Grid->TryDeepestStand({{2, 2, 0}, {2, 2, 0}}, area);
    const Vector2 point = stand.value_or(context->HeroPos);
    const bool passed = area.Contains(point) && context->Grid->IsStandable(point) && point != area.Center;
    return Verdict(passed, "найден={0} клетка={1:F0}", stand.has_value(), point);
}

Result ClosedDoorCutsReach() {
    // Only the grid is held on to; the context that made it may go.
    const Ref<BotV4Grid> grid = MakeContext({".....", "##.##", "....."}, {0, 0})->Grid;
    const bool before = grid->IsReachable({0, 2});
    grid->Block({2, 1});
    // MakeContext worked out what is reachable while the door tile (2, 1) was open, so it is
    // computed again after the block. The door is the only gap in the middle row, which leaves (0,
    // 2) cut off.
    grid->ComputeReachable({0, 0});
    const bool after = grid->IsReachable({0, 2});
    return Verdict(before && !after, "дверь_открыта={0} дверь_закрыта={1}", before, after);
}

// The straight line runs over the threat at (5, 2). Rows 0 and 4 pass it two tiles away, so a
// margin of 2 can just be kept by going round.
Result RouteAvoidsDanger() {
    const BotV4Path::Plan plan = Route(*MakeField({MidField}), BotV4State::Seek, {10, 2}, 2);
    return Verdict(plan.Reached && plan.MinSteps >= 2, "дошёл={0} шагов_до_угрозы={1}", plan.Reached, plan.MinSteps);
}

// The corridor is one tile high and the threat stands in it, so the route must step on the threat
// and have 0 steps. The planner still has to report it as reached: refusing a route for its margin
// is left to the ladder.
Result RouteBreaksThrough() {
    const Ref<BotV4Context> context = MakeContext({"###########", "...........", "###########"}, {0, 1}, {{5, 1}});
    const BotV4Path::Plan plan = Route(*context, BotV4State::Seek, {10, 1}, 2);
    return Verdict(plan.Reached && plan.MinSteps == 0, "дошёл={0} шагов_до_угрозы={1}", plan.Reached, plan.MinSteps);
}

// A Collect route must end on the exact point, here (7.4, 2), while a Seek route must stop before
// the tile of its target. Candidate is read straight after its own Route call, and only if that
// call reached the target, so back() has a point to return.
Result RouteEnds() {
    const Ref<BotV4Context> context = MakeField();
    const BotV4Path& path = *context->Path;
    const Vector2 exact = {7.4f, 2.0f};
    const bool appended = Route(*context, BotV4State::Collect, exact).Reached && path.Candidate().back() == exact;
    const bool stopsShort = Route(*context, BotV4State::Seek, {7, 2}).Reached &&
                            context->Grid->ToTile(path.Candidate().back()) != Vector2Int{7, 2};
    return Verdict(appended && stopsShort, "точная_дописана={0} клетка_цели_снята={1}", appended, stopsShort);
}

Result RouteIsKeptByItsRule() {
    const Ref<BotV4Context> context = MakeField();
    Route(*context, BotV4State::Seek, {8, 2}, 0, "Owner");
    context->Path->Commit("Owner", context->PathBuffer);
    // True tells the planner that the hero is still walking a path, as the core does when its
    // mover has one.
    context->Path->BeginRepick(true);
    // The target has moved by one tile, from (8, 2) to (8, 3), which must not cost the rule its
    // route. The far target (2, 4), or the same near one asked for by another rule, must give a
    // new route.
    const BotV4Path::Plan same = Route(*context, BotV4State::Seek, {8, 3}, 0, "Owner");
    const bool kept = same.Reached && same.Kept;
    const bool farRebuilt = !Route(*context, BotV4State::Seek, {2, 4}, 0, "Owner").Kept;
    const bool otherRebuilt = !Route(*context, BotV4State::Seek, {8, 3}, 0, "Other").Kept;
    return Verdict(kept && farRebuilt && otherRebuilt, "удержан={0} далёкая_цель_пересобрана={1} чужое_правило={2}",
                   kept, farRebuilt, otherRebuilt);
}

Result GoalTakesNearest() {
    const Ref<BotV4Context> context = MakeField();
    // The farther point, 6 tiles from the hero against 3, is offered first, so taking the first
    // candidate would not pass.
    const Ref<BotV4TableGoal> goal = GoalOffering({{6, 2}, {3, 2}}, 0);
    const bool passed = goal->TryPlan(*context) && context->Target == Vector2{3, 2};
    return Verdict(passed, "выбрана={0:F0} индекс={1}", context->Target, goal->BestIndex());
}

// The nearer candidate (4, 2) is one tile from the threat at (3, 2) and fails the margin of 2; (8,
// 2) is five away. The hero is not wounded, so the margin must arrive in the context unchanged.
Result GoalRejectsThreatened() {
    const Ref<BotV4Context> context = MakeField({{3, 2}});
    const bool applies = GoalOffering({{4, 2}, {8, 2}}, 2)->TryPlan(*context);
    const bool passed = applies && context->Target == Vector2{8, 2} && context->SafeSteps == 2;
    return Verdict(passed, "выбрана={0:F0} порог={1}", context->Target, context->SafeSteps);
}

// Tier 3 lies 2 tiles away and tier 1 lies 8 away; the lower number must win over the shorter way.
// TryTake is called on candidates set by hand, so no battle is needed to supply loot.
Result LootPrefersTier() {
    const Ref<BotV4Context> context = MakeField();
    const Ref<BotV4LootGoal> goal = New<BotV4LootGoal>();
    goal->Candidates = {{{2, 2}, 3}, {{8, 2}, 1}};
    const bool passed = goal->TryTake(*context) && goal->PickedTier == 1 && context->Target == Vector2{8, 2};
    return Verdict(passed, "тир={0} цель={1:F0}", goal->PickedTier, context->Target);
}

// The hero stands one tile from the threat. The first pick must be more steps from it than the
// hero is, and the second, with nothing changed, must return the same point and report it as kept.
// Without a pick the hero's own position is compared with itself, which fails.
Result RetreatIsSaferAndSticks() {
    const Ref<BotV4Context> context = MakeField({MidField}, {4, 2});
    const BotV4Grid& grid = *context->Grid;
    const BotV4Danger& danger = *context->Danger;
    const std::optional<Vector2> first = context->Retreat->TryPick(grid, danger, context->HeroPos);
    const std::optional<Vector2> second = context->Retreat->TryPick(grid, danger, context->HeroPos);
    const Vector2 point = first.value_or(context->HeroPos);
    const int steps = danger.StepsAt(grid, point);
    const bool safer = steps > danger.StepsAt(grid, context->HeroPos);
    const bool sticks = context->Retreat->Kept && second == first;
    return Verdict(safer && sticks, "точка={0:F0} шагов={1} дальше_героя={2} липкая={3}", point, steps, safer, sticks);
}

// Both goals have a free road, so only their order decides. A non-empty route shows that the plan
// was also committed to PathBuffer.
Result LadderTakesFirstRule() {
    const LadderRun run =
        RunLadder(MakeField(), {New<FakeGoal>("First", Vector2{4, 2}), New<FakeGoal>("Second", Vector2{8, 2})});
    const bool passed = run.Outcome == BotV4Outcome::Move && run.Rule == "First" && run.Points > 0;
    return Verdict(passed, "исход={0} правило={1} точек={2}", run.Outcome, run.Rule, run.Points);
}

// A goal that applies without a target ends the ladder with Hold, so the second goal must not get
// its turn although it has a free road.
Result LadderHolds() {
    const Ref<FakeGoal> holding = New<FakeGoal>("First", Vector2::Zero);
    holding->NoTarget = true;
    const LadderRun run = RunLadder(MakeField(), {holding, New<FakeGoal>("Second", Vector2{8, 2})});
    const bool passed = run.Outcome == BotV4Outcome::Hold && run.Rule == "First";
    return Verdict(passed, "исход={0} правило={1}", run.Outcome, run.Rule);
}

// The first goal asks for 3 steps, but a route to column 10 must cross column 5, where no row is
// more than 2 from the threat. It is refused, and the second goal, which asks for no margin, takes
// the move.
Result LadderGivesWay() {
    const LadderRun run = RunLadder(
        MakeField({MidField}), {New<FakeGoal>("First", Vector2{10, 2}, 3), New<FakeGoal>("Second", Vector2{10, 4})});
    const bool passed = run.Outcome == BotV4Outcome::Move && run.Rule == "Second";
    return Verdict(passed, "исход={0} правило={1}", run.Outcome, run.Rule);
}

// The same refused road as in LadderGivesWay, but with no goal below it. The ladder must then come
// back to it and not stand still.
Result LadderRescues() {
    const LadderRun run = RunLadder(MakeField({MidField}), {New<FakeGoal>("First", Vector2{10, 2}, 3)});
    const bool passed = run.Outcome == BotV4Outcome::Move && run.Rule == "First" && run.Points > 0;
    return Verdict(passed, "исход={0} правило={1} точек={2}", run.Outcome, run.Rule, run.Points);
}

// A charge is a speed well above the base speed and directed at the hero. With a base of 2, a 9
// toward him counts, a 9 away from him is a knockback, and a 2 is ordinary walking. With a base of
// 0 there is nothing to compare with, so even 5 does not count.
Result ChargeIsRecognised() {
    const bool charge = BotV4Danger::IsChargeToward({9, 0}, 2, Vector2::Right);
    const bool knockback = BotV4Danger::IsChargeToward({-9, 0}, 2, Vector2::Right);
    const bool walk = BotV4Danger::IsChargeToward({2, 0}, 2, Vector2::Right);
    const bool noSpeed = BotV4Danger::IsChargeToward({5, 0}, 0, Vector2::Right);
    return Verdict(charge && !knockback && !walk && !noSpeed, "рывок={0} нокбэк={1} ход={2} без_базовой_скорости={3}",
                   charge, knockback, walk, noSpeed);
}

// The hero is at (5, 2) with a radius of 0.5. A step of 6 from x = 0 passes him; from x = 8 it
// leads away; at y = 6 it goes by 4 tiles off; a step of 2 ends at x = 2, short of him.
Result ProjectileCrosses() {
    const auto crosses = [](Vector2 start, Vector2 step) { return BotV4Reactor::Crosses(start, step, {5, 2}, 0.5f); };
    const bool toward = crosses({0, 2}, {6, 0});
    const bool past = crosses({8, 2}, {6, 0});
    const bool wide = crosses({0, 6}, {6, 0});
    const bool tooShort = crosses({0, 2}, {2, 0});
    return Verdict(toward && !past && !wide && !tooShort, "навстречу={0} пролетел={1} мимо={2} не_дотянется={3}",
                   toward, past, wide, tooShort);
}

// The candidate (8, 2) is 3 tiles from the threat, exactly the margin asked for. A wounded hero
// needs one step more, 4, so the same goal must now refuse it.
Result WoundedKeepsFarther() {
    const Ref<BotV4Context> context = MakeField({MidField});
    const Ref<BotV4TableGoal> goal = GoalOffering({{8, 2}}, 3);
    const bool healthy = goal->TryPlan(*context);
    context->Wounded = true;
    const bool wounded = goal->TryPlan(*context);
    return Verdict(healthy && !wounded, "здоровый_взял={0} раненый_взял={1}", healthy, wounded);
}

// A check runs only when it is listed here, and the report keeps this order.
constexpr Check Checks[] = {
    {"маршрут обходит стену", PathGoesAroundWall},
    {"за стеной маршрута нет", NoPathBehindWall},
    {"подход к объекту в стене", ApproachToObjectInWall},
    {"самая глубокая клетка зоны", DeepestTileOfZone},
    {"закрытая дверь режет связность", ClosedDoorCutsReach},
    {"маршрут обходит опасные клетки", RouteAvoidsDanger},
    {"иного пути нет — прорываемся", RouteBreaksThrough},
    {"конец маршрута: точная и неточная цель", RouteEnds},
    {"маршрут удерживается только своим правилом", RouteIsKeptByItsRule},
    {"цель: из двух кандидатов ближний", GoalTakesNearest},
    {"цель: кандидат под ударом отбракован", GoalRejectsThreatened},
    {"лут: лучший тир важнее дистанции", LootPrefersTier},
    {"отход: точка дальше от угрозы и липкая", RetreatIsSaferAndSticks},
    {"лестница: ход забирает первое сработавшее правило", LadderTakesFirstRule},
    {"лестница: правило без цели держит позицию", LadderHolds},
    {"лестница: дорога под ударом уступает нижнему правилу", LadderGivesWay},
    {"лестница: все дороги под ударом — идём наименее опасной", LadderRescues},
    {"рывок: разгон на героя против нокбэка и обычного хода", ChargeIsRecognised},
    {"снаряд: линия через героя против пролетевшего", ProjectileCrosses},
    {"раненый держится от угрозы на шаг дальше", WoundedKeepsFarther},
};

}

FakeGoal::FakeGoal(std::string name, Vector2 target, int safeSteps)
    : Target(target), SafeSteps(safeSteps), _name(std::move(name)) {}

bool FakeGoal::TryPlan(BotV4Context& context) {
    context.PlanMove(BotV4State::Seek, Target, SafeSteps);
    // Set after PlanMove, which turns HasTarget on.
    context.HasTarget = !NoTarget;
    return true;
}

bool RectArea::Contains(Vector2 point) const {
    return std::abs(point.X - Center.X) <= Half.X && std::abs(point.Y - Center.Y) <= Half.Y;
}

Ref<BotV4Context> MakeContext(const std::vector<std::string_view>& rows, Vector2 hero,
                              const std::vector<Vector2Int>& threats) {
    const Ref<BotV4Context> context = New<BotV4Context>();
    BotV4Grid& grid = *context->Grid;
    // The grid needs its map before the reachable tiles are computed, and the danger map is then
    // built on that grid.
    grid.Bind(New<BotV4AsciiGeometry>(rows));
    grid.ComputeReachable(grid.ToTile(hero));
    context->Danger->RebuildFrom(grid, threats, static_cast<int>(threats.size()));
    context->HeroPos = hero;
    context->Origin = hero;
    // No unit is read on this path, and RunLadder does not refresh the hero, so the goals see
    // these values as they are set here. Wounded keeps its default of false.
    context->HasWeapon = true;
    context->HeroHealth = 100.0f;
    context->HeroMaxHealth = 100.0f;
    context->WeaponRange = 5.0f;
    context->CollectRange = 2.0f;
    return context;
}

Ref<BotV4Context> MakeField(const std::vector<Vector2Int>& threats, Vector2 hero) {
    return MakeContext(std::vector<std::string_view>(5, "..........."), hero, threats);
}

// A failed check does not stop the run; it adds a FAIL line and is left out of the score.
std::string SelfCheck() {
    std::string text = "BotV4Check.SelfCheck\n";
    int passed = 0;
    for (const Check& check : Checks) {
        const Result result = check.Run();
        passed += result.Passed ? 1 : 0;
        text += FormatInvariant("{0}  {1}: {2}\n", result.Passed ? "OK  " : "FAIL", check.Name, result.Detail);
    }
    return text + FormatInvariant("итог: {0}/{1} OK", passed, std::size(Checks));
}

}
