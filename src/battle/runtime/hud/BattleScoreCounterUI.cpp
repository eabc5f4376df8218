/*
 * Shows score rows that other code registers through the static Set, which passes them to the
 * current instance. Each row keeps a function that supplies its text, and the texts are asked for
 * again every frame, so a caller need not report changes.
 */
#include "battle/runtime/hud/BattleScoreCounterUI.h"

#include "core/components/display/ViewHolders.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

ON_RESET {
    BattleScoreCounterUI::Instance = {};
}

DESCRIBE(BattleScoreCounterUI, Component) {
    FIELD(Score);
}

void BattleScoreCounterUI::Set(const Ref<Sprite>& icon, std::function<std::string()> getScore) {
    // Without a counter in the scene the request is dropped, not kept for a later one.
    if (Instance) {
        Instance->Add(icon, std::move(getScore));
    }
}

void BattleScoreCounterUI::Add(const Ref<Sprite>& icon, std::function<std::string()> getScore) {
    SetActive(true);
    // The template serves as the first row; from the second on, rows are copies placed beside it.
    const Handle<IconWithTextUI> row = Scores.empty() ? Score : Instantiate(Score, Score->GetTransform().Parent());
    row->SetActive(true);
    row->Icon->SetSprite(icon);
    Scores.push_back({row, std::move(getScore)});
    // Fills in the text at once, so that listeners to OnScoreAdded find a complete row.
    Refresh();
    OnScoreAdded.Raise();
}

bool BattleScoreCounterUI::ShowsIcon(const Ref<Sprite>& icon) const {
    if (!icon) {
        return false;
    }
    for (const Config& score : Scores) {
        if (score.Score->Icon->GetSprite() == icon) {
            return true;
        }
    }
    return false;
}

void BattleScoreCounterUI::WhenCreated() {
    Instance = this;
    // Hidden until the first Add takes it as a row.
    Score->SetActive(false);
}

void BattleScoreCounterUI::EachFrame() {
    Refresh();
}

void BattleScoreCounterUI::Refresh() {
    for (const Config& score : Scores) {
        score.Score->Text->SetText(score.GetScore());
    }
}

}
