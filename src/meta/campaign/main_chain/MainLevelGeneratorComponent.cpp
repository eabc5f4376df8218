/*
 * Turns a level number into the arenas it is played in, giving the same answer for the same number
 * and content. An authored preset comes first; otherwise the level's place in its segment decides
 * its type, and the type leads to a lore, boss or bonus preset or to an arena put together by
 * weighted draws. Such an arena gets its landscape, then its spawn, then extra features, in that
 * order, because each step reads the features and exclusions the earlier ones left in a shared
 * LevelFeaturesData. One random source seeded with the level runs through these steps, so an added
 * or moved draw changes the generated levels.
 */
#include "meta/campaign/main_chain/MainLevelGeneratorComponent.h"

#include "battle/runtime/arena/AllArenaFeaturesConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "core/random/ProbabilityByRange.h"
#include "core/random/SystemRandom.h"
#include "engine/object/Error.h"
#include "engine/object/Log.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/profile/PlayerProfile.h"

#include <algorithm>

namespace game {

PROFILE_COMPONENT(MainLevelGenerator, MainLevelGeneratorComponent);

namespace {

/// Every draw of a level comes from a source of its own, so that a level comes out the same whatever was drawn before.
Ref<SystemRandom> SeededRandom(int seed) {
    return New<SystemRandom>(seed);
}

// The result refers into the list, so the list has to outlive it. An empty list ends in an
// exception from at, so callers check for emptiness or rely on the content to rule it out.
template <class T>
const T& PickOne(const std::vector<T>& list, SystemRandom& random) {
    return list.at(static_cast<size_t>(random.NextInt(static_cast<int>(list.size()))));
}

// Walks from the back and swaps each place with one at or before it. A list of 4 takes three
// draws, with bounds 4, 3 and 2; a list of 0 or 1 takes none.
template <class T>
void Shuffle(std::vector<T>& list, SystemRandom& random) {
    for (int index = static_cast<int>(list.size()) - 1; index > 0; --index) {
        std::swap(list[static_cast<size_t>(index)], list[static_cast<size_t>(random.NextInt(index + 1))]);
    }
}

/// Each reference goes under every feature it brings, or among those without one; additional features do not count.
template <class TReference>
void SortByFeatures(const std::vector<TReference>& references, const AllArenaFeaturesConfig& all,
                    std::vector<std::string>& features, std::map<std::string, std::vector<TReference>>& byFeature,
                    std::vector<TReference>& withoutFeatures) {
    for (const TReference& reference : references) {
        std::vector<std::string> ids = reference.FeatureIds;
        // Filters a copy of the ids, so the reference itself still carries its additional features
        // and AddFeatures adds them once it is picked. An id without a config is kept and counts
        // as an ordinary feature.
        std::erase_if(ids, [&all](const std::string& id) {
            const Ref<ArenaFeatureConfig> feature = all.GetFeature(id);
            return feature && feature->IsAdditionalFeature;
        });
        if (ids.empty()) {
            withoutFeatures.push_back(reference);
            continue;
        }
        for (const std::string& id : ids) {
            // The list holds each id once, in the order first met, and that is the order in which
            // the weights later enter the table.
            if (!byFeature.contains(id)) {
                features.push_back(id);
            }
            // A reference with two features is stored under both and can be reached through
            // either.
            byFeature[id].push_back(reference);
        }
    }
}

MainLevelGeneratorComponent::LandscapesData SortLandscapes(const std::vector<ArenaReference>& references,
                                                           const AllArenaFeaturesConfig& all) {
    MainLevelGeneratorComponent::LandscapesData data;
    SortByFeatures(references, all, data.FeaturesFromLandscapes, data.LandscapesByFeature,
                   data.LandscapesWithoutFeatures);
    return data;
}

MainLevelGeneratorComponent::SpawnsData SortSpawns(const std::vector<SpawnReference>& references,
                                                   const AllArenaFeaturesConfig& all) {
    MainLevelGeneratorComponent::SpawnsData data;
    SortByFeatures(references, all, data.FeaturesFromSpawns, data.SpawnsByFeature, data.SpawnsWithoutFeatures);
    return data;
}

const AllArenaFeaturesConfig& AllFeatures() {
    // Nothing is checked here: Battle::Config and its AllArenaFeatures must be set before a level
    // is generated.
    return *Battle::Config->AllArenaFeatures;
}

}

bool MainLevelGeneratorComponent::LevelFeaturesData::Has(const std::string& id) const {
    return std::find(Features.begin(), Features.end(), id) != Features.end();
}

// Records a feature and rules out what may not join it later: the id itself and the members of
// each exclusive group that holds it. With groups {A, B} and {B, C}, adding A excludes A and B but
// not C. The exclusions are not consulted here, so what a picked landscape or spawn brings is
// taken as it is; callers that must respect them use AddIfNotExcluded or look at ExcludeFromAdd
// first.
void MainLevelGeneratorComponent::LevelFeaturesData::Add(const std::string& id, const ArenaFeatureConfig* feature) {
    if (!Has(id)) {
        Features.push_back(id);
    }
    ExcludeFromAdd.insert(id);
    for (const std::vector<std::string>& exclusive : MutuallyExclusiveFeatures) {
        if (std::find(exclusive.begin(), exclusive.end(), id) != exclusive.end()) {
            ExcludeFromAdd.insert(exclusive.begin(), exclusive.end());
        }
    }
    // An id without a config still counts as a feature of the level but adds no type, so checks by
    // type do not see it.
    if (feature) {
        Types.insert(feature->Type);
    }
}

void MainLevelGeneratorComponent::LevelFeaturesData::AddIfNotExcluded(const std::string& id,
                                                                      const ArenaFeatureConfig* feature) {
    if (!ExcludeFromAdd.contains(id)) {
        Add(id, feature);
    }
}

const LevelsConfig& MainLevelGeneratorComponent::Config() const {
    // A catalogue set on the component takes precedence and spares the lookup of the main chain
    // component.
    if (_catalogue) {
        return *_catalogue;
    }
    return *MainChain().Config()->Levels;
}

// Segment numbers and seeds are computed from the level without further checks, so the entry
// points GetLevelType and GetLevel pass it through here first.
int MainLevelGeneratorComponent::CheckedLevel(int level) {
    if (level < 1) {
        Log::Warning("Level with index less then 1 is requested. Reverted to 1");
        return 1;
    }
    return level;
}

bool MainLevelGeneratorComponent::IsBossOrLoreLevel(int level) const {
    const LevelType type = GetLevelType(level);
    return type == LevelType::Boss || type == LevelType::Lore;
}

// Counted from 0: with 10 levels in a segment, levels 1 to 10 are in segment 0 and level 11 opens
// segment 1.
int MainLevelGeneratorComponent::GetSegmentIndex(int level) const {
    return (level - 1) / LevelsInSegment();
}

// Counted from 1: with 10 levels in a segment, level 11 is place 1, and level 20, whose remainder
// is 0, is place 10. No level has place 0, which GetGeneratedLevelType relies on.
int MainLevelGeneratorComponent::GetLevelInSegment(int level) const {
    const int place = level % LevelsInSegment();
    return place == 0 ? LevelsInSegment() : place;
}

/// A catalogue without segments can only serve its presets.
int MainLevelGeneratorComponent::LevelsInSegment() const {
    // The segment arithmetic divides by this number, so a value of 0 has to stop here.
    if (GenerateConfig().LevelsInSegment < 1) {
        Throw("The levels beyond the presets need GenerateLevels.LevelsInSegment");
    }
    return GenerateConfig().LevelsInSegment;
}

// Looks a level up by position while the preset list lasts, and beyond it by exact number among
// the overrides. With 50 presets, level 50 is the entry at index 49 and level 51 needs an
// override; an override for level 50 would not be read. Null means that the level is to be
// generated. The pointer leads into the config.
const LevelsConfig::LevelPreset* MainLevelGeneratorComponent::GetLevelPreset(int level) const {
    const LevelsConfig& config = Config();
    if (level > static_cast<int>(config.LevelPresets.size())) {
        if (config.LevelOverrides.empty()) {
            return nullptr;
        }
        // The early exit takes the first and last entries as the bounds, so the overrides must be
        // sorted by ascending level.
        if (level < config.LevelOverrides.front().Level || level > config.LevelOverrides.back().Level) {
            return nullptr;
        }
        for (const LevelsConfig::LevelOverride& entry : config.LevelOverrides) {
            if (entry.Level == level) {
                return &entry.Preset;
            }
        }
        return nullptr;
    }
    // A level below 1 that did not pass through CheckedLevel gets the first preset.
    return &config.LevelPresets.at(static_cast<size_t>(std::max(level, 1)) - 1);
}

LevelType MainLevelGeneratorComponent::GetLevelType(int level) const {
    level = CheckedLevel(level);
    if (const LevelsConfig::LevelPreset* preset = GetLevelPreset(level)) {
        return preset->Type;
    }
    return GetGeneratedLevelType(level);
}

/// Every level of a segment replays the same draws, so the harder places of a segment are fixed and distinct.
LevelType MainLevelGeneratorComponent::GetGeneratedLevelType(int level) const {
    const GenerateLevelsConfig& config = GenerateConfig();
    const int place = GetLevelInSegment(level);
    // The fixed places are tested in this order, so a number listed twice counts as boss before
    // lore and lore before bonus.
    if (place == config.BossLevelNum) {
        return LevelType::Boss;
    }
    if (std::find(config.LoreLevelNums.begin(), config.LoreLevelNums.end(), place) != config.LoreLevelNums.end()) {
        return LevelType::Lore;
    }
    if (place == config.BonusLevelNum) {
        return LevelType::Bonus;
    }
    // Seeded with the segment and not the level: the ten levels of a ten-level segment must agree
    // on which places are hard.
    const Ref<SystemRandom> random = SeededRandom(GetSegmentIndex(level));
    // The fixed places are withheld from the draws, or a range could spend its choice on a place
    // that already has a type.
    std::set<int> exclude = {config.BonusLevelNum, config.BossLevelNum};
    exclude.insert(config.LoreLevelNums.begin(), config.LoreLevelNums.end());
    // Extremely hard ranges draw first and so have the first claim on places that both kinds
    // cover.
    const std::pair<const std::vector<MinMaxInt>*, LevelType> kinds[] = {
        {&config.ExtremelyHardLevelNums, LevelType::ExtremelyHard}, {&config.HardLevelNums, LevelType::Hard}};
    for (const auto& [ranges, type] : kinds) {
        for (const MinMaxInt& range : *ranges) {
            const std::vector<int> free = range.GetValues(exclude);
            // A range with no free place yields 0, which matches no level, and takes no draw.
            const int chosen = free.empty() ? 0 : PickOne(free, *random);
            if (chosen == place) {
                return type;
            }
            // If an extremely hard range drew place 6, a hard range that covers 6 must choose
            // another. Level 6 of that segment has returned by then, while level 7 replays the
            // same 6 and goes on to the next range.
            exclude.insert(chosen);
        }
    }
    return LevelType::Common;
}

std::vector<ArenaInfo> MainLevelGeneratorComponent::GetLevel(int level) const {
    level = CheckedLevel(level);
    const LevelsConfig::LevelPreset* preset = GetLevelPreset(level);
    if (preset) {
        std::vector<ArenaInfo> arenas = preset->GetData();
        // A preset that yields no arenas does not make an empty level; the level is generated
        // instead.
        if (!arenas.empty()) {
            // A lone arena with the teleport feature gets the arenas of a teleport group after it.
            // A preset that lists several arenas is left as authored. The source is seeded with
            // the level, so the same group comes back each time.
            if (arenas.size() == 1 && HasTeleportFeature(arenas.front().FeatureIds)) {
                AddTeleportOut(arenas, *SeededRandom(level));
            }
            return arenas;
        }
    }
    return GetGeneratedLevel(level);
}

// Picks the source of the arenas by type. When the preset for a special place is not found, a lore
// or bonus level is generated with common weights and a boss level as extremely hard. This changes
// just the arena: GetLevelType still reports the place's own type.
std::vector<ArenaInfo> MainLevelGeneratorComponent::GetGeneratedLevel(int level) const {
    const LevelType type = GetGeneratedLevelType(level);
    switch (type) {
    case LevelType::Lore:
        if (const LevelsConfig::LevelPreset* lore = GetLoreLevel(level)) {
            return lore->GetData();
        }
        return GenerateArena(level, LevelType::Common);
    case LevelType::Bonus:
        if (const LevelPreset* bonus = GetRandomBonusLevel(level)) {
            return bonus->GetData();
        }
        return GenerateArena(level, LevelType::Common);
    case LevelType::Boss:
        if (const LevelsConfig::LevelPreset* boss = GetRandomBossLevel(level)) {
            return boss->GetData();
        }
        return GenerateArena(level, LevelType::ExtremelyHard);
    default:
        return GenerateArena(level, type);
    }
}

/// The lore levels' own preset of the level; none without one.
const LevelsConfig::LevelPreset* MainLevelGeneratorComponent::GetLoreLevel(int level) const {
    // With an order board configured its answer is final: a null from it is not followed by a
    // search of the catalogue here.
    if (HasOwner() && OrderBoard().Config()) {
        return OrderBoard().GetLoreLevelPreset(level);
    }
    if (!Config().LoreLevels) {
        return nullptr;
    }
    // The list is kept in a member because the returned pointer leads into it. The next call here
    // or in GetRandomBossLevel may replace the list, so the preset must be used at once, as
    // GetGeneratedLevel does.
    _loreLevels = Config().LoreLevels->GetLevels();
    for (const LevelsConfig::LevelOverride& entry : _loreLevels) {
        if (entry.Level == level) {
            return &entry.Preset;
        }
    }
    return nullptr;
}

/// The boss levels of the lore levels, one a segment in turn; none without them.
const LevelsConfig::LevelPreset* MainLevelGeneratorComponent::GetRandomBossLevel(int level) const {
    if (HasOwner() && OrderBoard().Config()) {
        return OrderBoard().GetLoreLevelPreset(level);
    }
    if (!Config().LoreLevels) {
        return nullptr;
    }
    _loreLevels = Config().LoreLevels->GetLevels();
    // The levels stored with the entries play no part from here on; the order of the remaining
    // bosses decides which segment gets which.
    std::erase_if(_loreLevels,
                  [](const LevelsConfig::LevelOverride& entry) { return entry.Preset.Type != LevelType::Boss; });
    if (_loreLevels.empty()) {
        return nullptr;
    }
    // With three bosses and 10 levels in a segment, level 40 is in segment 3, and 3 % 3 = 0 gives
    // the first boss again. The pointer lasts as long as the one from GetLoreLevel.
    return &_loreLevels[static_cast<size_t>(GetSegmentIndex(level)) % _loreLevels.size()].Preset;
}

/// Each run of as many segments as there are bonus presets uses every preset once.
const LevelPreset* MainLevelGeneratorComponent::GetRandomBonusLevel(int level) const {
    const std::vector<LevelPreset>& presets = GenerateConfig().BonusLevelPresets;
    if (presets.empty()) {
        return nullptr;
    }
    const int segment = GetSegmentIndex(level);
    const int count = static_cast<int>(presets.size());
    std::vector<int> order(presets.size());
    for (int index = 0; index < count; ++index) {
        order[static_cast<size_t>(index)] = index;
    }
    // The seed is the number of the run, so the segments of one run build the same order and each
    // takes its own place in it. With 4 presets, segments 4 to 7 all use seed 1 and take places 0
    // to 3; segment 8 starts a new order with seed 2. The last preset of one run may also be the
    // first of the next.
    Shuffle(order, *SeededRandom(segment / count));
    return &presets[static_cast<size_t>(order[static_cast<size_t>(segment % count)])];
}

// Builds one arena from a landscape, a spawn and extra features. The landscape's features narrow
// the choice of spawn, and both together limit what can still be added, so the calls cannot be
// reordered.
std::vector<ArenaInfo> MainLevelGeneratorComponent::GenerateArena(int level, LevelType type) const {
    const Ref<SystemRandom> random = SeededRandom(level);
    LevelFeaturesData features = NewFeaturesData();
    const ArenaReference landscape = PickLandscape(type, features, *random);
    const SpawnReference spawn = PickSpawn(level, type, features, *random);
    AddExtraFeatures(type, features, *random);
    const Ref<ArenaFeatureConfig>& enemiesAmount = GenerateConfig().AddEnemiesAmountFeature;
    // Tested after the three steps, so an assist feature counts whichever of them brought it. This
    // addition respects the exclusions but not the MaxFeaturesWhenAdd limit.
    if (features.Types.contains(ArenaFeatureType::Assist) && enemiesAmount) {
        features.AddIfNotExcluded(std::string(enemiesAmount->Id()), enemiesAmount.Get());
    }
    // The landscape names the background it is drawn for; without one the battle's start draws one.
    std::vector<ArenaInfo> arenas = {{.Landscape = landscape.ArenaName,
                                      .Spawn = spawn.SpawnName,
                                      .Background = landscape.BackId,
                                      .FeatureIds = features.Features}};
    // Comes last on the shared source, so the choice of a teleport group does not shift the draws
    // for landscape, spawn and features.
    if (HasTeleportFeature(features.Features)) {
        AddTeleportOut(arenas, *random);
    }
    return arenas;
}

// Copies the exclusive groups as ids, the form in which Add compares them. They must be in place
// before the first Add, because a later change would not exclude anything for features already
// added.
MainLevelGeneratorComponent::LevelFeaturesData MainLevelGeneratorComponent::NewFeaturesData() const {
    LevelFeaturesData features;
    for (const GenerateLevelsConfig::MutuallyExclusiveFeaturesData& group :
         GenerateConfig().MutuallyExclusiveFeatures) {
        std::vector<std::string> ids;
        for (const Ref<ArenaFeatureConfig>& feature : group.Features) {
            ids.emplace_back(feature->Id());
        }
        features.MutuallyExclusiveFeatures.push_back(std::move(ids));
    }
    return features;
}

/// A choice between the references without a feature and each feature that some of them bring.
ArenaReference MainLevelGeneratorComponent::PickLandscape(LevelType type, LevelFeaturesData& features,
                                                          SystemRandom& random) const {
    const GenerateLevelsConfig& config = GenerateConfig();
    const LandscapesData data = SortLandscapes(config.LandscapeReferences, AllFeatures());
    ProbabilityByRange<std::string> table;
    // The empty id stands for the landscapes without a feature, which share one weight however
    // many they are. A weight that lets it be drawn needs at least one such landscape in the
    // content.
    table.Add("", type == LevelType::Common ? config.LandscapeCommonWeight : config.LandscapeHardWeight);
    for (const std::string& id : data.FeaturesFromLandscapes) {
        table.Add(id, FeatureWeight(id, type));
    }
    const std::string chosen = table.Get(Handle<IRandom>(&random));
    // The first draw chose the group and this second one chooses within it, so the number of
    // landscapes in a group does not make the group more likely.
    const ArenaReference& landscape = chosen.empty() ? PickOne(data.LandscapesWithoutFeatures, random)
                                                     : PickOne(data.LandscapesByFeature.at(chosen), random);
    // Adds the landscape's whole list, including additional features that were ignored while
    // sorting.
    AddFeatures(landscape.FeatureIds, features);
    return landscape;
}

// Draws in two stages as PickLandscape does, from the spawns that suit the level and the features
// the landscape has already brought. The spawn's own features are then added to the same data.
SpawnReference MainLevelGeneratorComponent::PickSpawn(int level, LevelType type, LevelFeaturesData& features,
                                                      SystemRandom& random) const {
    const GenerateLevelsConfig& config = GenerateConfig();
    const SpawnsData data = SortSpawns(GetSpawnsData(level, features), AllFeatures());
    ProbabilityByRange<std::string> table;
    table.Add("", type == LevelType::Common ? config.SpawnCommonWeight : config.SpawnHardWeight);
    for (const std::string& id : data.FeaturesFromSpawns) {
        // A feature the landscape brought or ruled out is not offered, so no spawn is chosen for
        // its sake.
        if (!features.ExcludeFromAdd.contains(id)) {
            table.Add(id, FeatureWeight(id, type));
        }
    }
    const std::string chosen = table.Get(Handle<IRandom>(&random));
    const SpawnReference& spawn =
        chosen.empty() ? PickOne(data.SpawnsWithoutFeatures, random) : PickOne(data.SpawnsByFeature.at(chosen), random);
    AddFeatures(spawn.FeatureIds, features);
    return spawn;
}

/// The spawns kept for the first feature of the level that has some, else the others.
std::vector<SpawnReference> MainLevelGeneratorComponent::GetSpawnsData(int level,
                                                                       const LevelFeaturesData& features) const {
    const GenerateLevelsConfig& config = GenerateConfig();
    // The spawn is not picked yet, so these are the landscape's features, and their order sets
    // which one is served first.
    for (const std::string& id : features.Features) {
        for (const GenerateLevelsConfig::SpawnsByFeaturesData& entry : config.SpawnsByFeatures) {
            const bool keptForIt =
                std::any_of(entry.Features.begin(), entry.Features.end(),
                            [&id](const Ref<ArenaFeatureConfig>& feature) { return feature->Id() == id; });
            if (!keptForIt) {
                continue;
            }
            std::vector<SpawnReference> spawns = entry.SpawnsByLevel.GetSpawnsFor(level);
            // An entry with no spawns for this level does not end the search; later entries and
            // features are still tried before the general spawns.
            if (!spawns.empty()) {
                return spawns;
            }
        }
    }
    return config.SpawnsOther.GetSpawnsFor(level);
}

// Tops the level up with additional features according to its type. Each addition counts at once
// towards the limit and the types that the next step checks. If MaxFeaturesWhenAdd is 2 and
// landscape and spawn brought one feature each, nothing is added.
void MainLevelGeneratorComponent::AddExtraFeatures(LevelType type, LevelFeaturesData& features,
                                                   SystemRandom& random) const {
    const GenerateLevelsConfig& config = GenerateConfig();
    const auto roomFor = [&features, &config] {
        return static_cast<int>(features.Features.size()) < config.MaxFeaturesWhenAdd;
    };
    const auto lacks = [&features](ArenaFeatureType featureType) { return !features.Types.contains(featureType); };
    // Takes a draw each time it is called. It stands last in its conditions, so a step that is
    // already ruled out uses no draw; moving it forward would change the generated levels.
    const auto chance = [&random](float percent) { return random.NextPercent() < percent; };
    // Harder levels get a hard feature, extremely hard ones a second, and fun comes last if there
    // is room. With a limit of 3 and one feature present, a hard level reaches 2 and may still
    // gain fun, while an extremely hard one is full at 3.
    if (type != LevelType::Common) {
        if (roomFor()) {
            AddRandomFeatureToLevel(ArenaFeatureType::Hard, type, features, random);
        }
        if (type == LevelType::ExtremelyHard && roomFor()) {
            AddRandomFeatureToLevel(ArenaFeatureType::Hard, type, features, random);
        }
        if (roomFor() && lacks(ArenaFeatureType::Fun) && chance(config.AddSecondFunChance)) {
            AddRandomFeatureToLevel(ArenaFeatureType::Fun, type, features, random);
        }
        return;
    }
    if (roomFor() && lacks(ArenaFeatureType::Assist) && chance(config.AddAssistChance)) {
        AddRandomFeatureToLevel(ArenaFeatureType::Assist, type, features, random);
    }
    if (roomFor() && lacks(ArenaFeatureType::Fun) && chance(config.AddFunChance)) {
        AddRandomFeatureToLevel(ArenaFeatureType::Fun, type, features, random);
    }
    // The second fun feature has a limit of its own on top of the general one. It does not ask
    // whether a fun feature is present, so it can also be the level's first.
    const bool roomForSecondFun = static_cast<int>(features.Features.size()) < config.MaxFeaturesWhenAddSecondFun;
    if (roomFor() && roomForSecondFun && chance(config.AddSecondFunChance)) {
        AddRandomFeatureToLevel(ArenaFeatureType::Fun, type, features, random);
    }
    // A common level should not stay plain, so this step ignores the chances and limits. Nothing
    // is excluded yet when the list is empty, so the draw covers the full set of candidates.
    if (features.Features.empty()) {
        AddRandomFeatureToLevel(ArenaFeatureType::Fun, type, features, random);
    }
}

// Draws one feature of the given type by weight. Features already on the level are in
// ExcludeFromAdd too, so none is added twice.
void MainLevelGeneratorComponent::AddRandomFeatureToLevel(ArenaFeatureType featureType, LevelType type,
                                                          LevelFeaturesData& features, SystemRandom& random) const {
    ProbabilityByRange<std::string> table;
    for (const Ref<ArenaFeatureConfig>& feature : AllFeatures().GetAdditionalFeaturesByType(featureType)) {
        const std::string id(feature->Id());
        if (!features.ExcludeFromAdd.contains(id)) {
            table.Add(id, FeatureWeight(id, type));
        }
    }
    // When no candidate is left, nothing is added and no draw is taken; the level simply has fewer
    // features.
    if (table.Count() > 0) {
        const std::string id = table.Get(Handle<IRandom>(&random));
        features.Add(id, Feature(id));
    }
}

void MainLevelGeneratorComponent::AddFeatures(const std::vector<std::string>& ids, LevelFeaturesData& features) const {
    for (const std::string& id : ids) {
        features.Add(id, Feature(id));
    }
}

// An unknown id weighs 0. Each type other than Common uses the hard weight, so Hard and
// ExtremelyHard differ in the number of features and not in their odds.
float MainLevelGeneratorComponent::FeatureWeight(const std::string& id, LevelType type) const {
    const ArenaFeatureConfig* feature = Feature(id);
    if (!feature) {
        return 0.0f;
    }
    return type == LevelType::Common ? feature->CommonWeight : feature->HardWeight;
}

// Null for an id that has no config; FeatureWeight and Add both allow for it.
const ArenaFeatureConfig* MainLevelGeneratorComponent::Feature(const std::string& id) const {
    return AllFeatures().GetFeature(id).Get();
}

// Without a configured TeleportFeature no level counts as having one, and no teleport arenas are
// appended.
bool MainLevelGeneratorComponent::HasTeleportFeature(const std::vector<std::string>& ids) const {
    const Ref<ArenaFeatureConfig>& teleport = GenerateConfig().TeleportFeature;
    return teleport && std::find(ids.begin(), ids.end(), std::string(teleport->Id())) != ids.end();
}

// Appends the arenas of one drawn group behind those present, so the level's own arena stays
// first. Without groups the level keeps its single arena and no draw is taken.
void MainLevelGeneratorComponent::AddTeleportOut(std::vector<ArenaInfo>& arenas, SystemRandom& random) const {
    const std::vector<GenerateLevelsConfig::TeleportOutGroup>& groups = GenerateConfig().TeleportOutPresets;
    if (groups.empty()) {
        return;
    }
    for (const ArenaInfo& arena : PickOne(groups, random).GetData()) {
        arenas.push_back(arena);
    }
}

}
