/*
 * Gives tests actions and an executor that leave marks, and helpers that build the JSON of a kind,
 * parse it and run it on a unit. The marking objects are created from JSON, so a test holds no
 * pointer to them and they report through static members of the fixture. Those statics outlive a
 * single test, which is why the constructor resets the trace and the noted unit before it starts
 * the battle.
 */
#include "battle/behaviours/vocabulary/VocabularyTest.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/executors/IExecutor.h"
#include "engine/reflect/Describe.h"

namespace game {

// The letter is a template argument so that each letter makes a separate type, which can be
// described under its own name.
template <char Letter>
class NoteLetter final : public IUnitAction {
public:
    void Apply(Unit& unit, const UnitActionContext& context) override {
        VocabularyTest::Trace += Letter;
        VocabularyTest::NotedUnit = unit;
    }
};

using NoteA = NoteLetter<'a'>;
using NoteB = NoteLetter<'b'>;
DESCRIBE(NoteA, IUnitAction) {}
DESCRIBE(NoteB, IUnitAction) {}

class NotePosition final : public ExecutorBase {
public:
    Routine Activate(Ref<IExecutorContext> context) override {
        VocabularyTest::Trace += 'x';
        VocabularyTest::NotedPosition = context->Position();
        // Makes the function a coroutine although it awaits nothing.
        co_return;
    }
};

DESCRIBE(NotePosition, IExecutor) {}

VocabularyTest::VocabularyTest() {
    Trace.clear();
    NotedUnit = nullptr;
    StartBattle();
    Step();
}

std::string VocabularyTest::Kind(std::string_view name, std::string_view fields) {
    // The comma appears only with fields, since JSON allows none before the closing brace:
    // "HeroMaxHealth" alone gives {"$type": "HeroMaxHealth"}. Name and fields go in unescaped.
    return R"({"$type": ")" + std::string(name) + (fields.empty() ? "\"" : "\", ") + std::string(fields) + "}";
}

void VocabularyTest::Apply(std::string_view name, std::string_view fields, Unit& unit) {
    ApplyAction(Kind("UnitActions::" + std::string(name), fields), unit);
}

void VocabularyTest::ApplyToHero(std::string_view name, std::string_view fields) {
    ApplyAction(Kind("HeroActions::" + std::string(name), fields), TheHero());
}

bool VocabularyTest::IsMet(std::string_view name, std::string_view fields, Unit& unit) {
    return Parse<IUnitCondition>(Kind("UnitConditions::" + std::string(name), fields))->IsMet(unit);
}

float VocabularyTest::Stat(HeroStatType type) {
    return TheHero().Stats->Item(type);
}

std::string VocabularyTest::TakeTrace() {
    return std::exchange(Trace, {});
}

}
