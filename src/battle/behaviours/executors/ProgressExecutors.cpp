/*
 * Runs a counted goal in a script from three sides that meet only in the battle's container. One
 * executor stores a fresh counter there and hands it to a new bar, another raises the count, and a
 * condition compares it with its target. All three build the key with IdOf, so the names in the
 * script must match exactly.
 */
#include "battle/behaviours/executors/ProgressExecutors.h"

#include "battle/runtime/core/Battle.h"
#include "core/values/IValueGetter.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "presentation/localisation/TextTables.h"

namespace game {

namespace {

std::string IdOf(const std::string& name) {
    return "SetProgressUI_" + name;
}

}

DESCRIBE(SetProgressUIExecutor, ExecutorBase) {
    FIELD(Amount);
    FIELD(Name);
    FIELD(Description);
    FIELD(Icon).Optional();
}

DESCRIBE(IncrementProgressUIExecutor, ExecutorBase) {
    FIELD(Name);
}

DESCRIBE(ProgressUICondition, IConditionCreator) {
    FIELD(Name);
}

void BattleProgressUIHandler::Update(WaveProgressUI& bar) {
    bar.ShowCount(Collected, Amount);
}

Routine SetProgressUIExecutor::Activate(Ref<IExecutorContext> context) {
    const Ref<BattleProgressUIHandler> handler = New<BattleProgressUIHandler>();
    handler->Amount = Math::ToInt(Amount->Get());
    WaveProgressUI::Create(handler, Icon, Description);
    // The bar and the container share this one handler, which is how increments reach what Update
    // shows.
    Battle::Active->AddOrSet<BattleProgressUIHandler>(handler, IdOf(Name));
    co_return;
}

void SetProgressUIExecutor::CheckContent() const {
    TextTables::RequireKey(Description);
}

Routine IncrementProgressUIExecutor::Activate(Ref<IExecutorContext> context) {
    if (const auto handler = Battle::Active->Get<BattleProgressUIHandler>(IdOf(Name))) {
        ++handler->Collected;
    }
    co_return;
}

class ProgressUICondition::Instance final : public Condition {
public:
    explicit Instance(const std::string& name) : _key(IdOf(name)) {}

    bool IsMet() override {
        const Ref<BattleProgressUIHandler> handler = Battle::Active->Get(_key);
        // With an Amount of 3, the third increment meets it and further ones keep it met. Before
        // the bar is set there is no handler, so it is unmet.
        return handler && handler->Collected >= handler->Amount;
    }

private:
    ContainerKeyCache<BattleProgressUIHandler> _key;
};

Ref<Condition> ProgressUICondition::Create() {
    return New<Instance>(Name);
}

}
