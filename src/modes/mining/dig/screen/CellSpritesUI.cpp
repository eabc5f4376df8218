/*
 * Owns the cell stacks whose fades are in progress and advances them each frame. The game
 * announces a cell before changing it, which lets the old look be captured as the fade's starting
 * point.
 */
#include "modes/mining/dig/screen/CellSpritesUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "modes/mining/dig/MiningGame.h"
#include "modes/mining/dig/screen/CellSprites.h"
#include "modes/mining/dig/screen/CellUI.h"
#include "modes/mining/dig/screen/LevelScrollerUI.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"

namespace game {

DESCRIBE(CellSpritesUI, Component) {
    FIELD(Dependencies);
}

void CellSpritesUI::WhenStarted() {
    Dependencies->Mining().SubscribeOnBeforeCellChanged(
        [self = Handle<CellSpritesUI>(this)](std::int32_t x, std::int32_t y) {
            if (self) {
                self->OnBeforeCellChanged(x, y);
            }
        });
}

Ref<CellSprites> CellSpritesUI::GetCellSpritesForUI(std::int32_t x, std::int32_t y) {
    if (const auto tracked = _updatingSprites.find({x, y}); tracked != _updatingSprites.end()) {
        return tracked->second;
    }
    return CreateCompleted(x, y);
}

void CellSpritesUI::OnBeforeCellChanged(std::int32_t x, std::int32_t y) {
    // Diagonal cells count too, because each quarter of a stack reads a corner neighbour.
    for (std::int32_t dx = -1; dx <= 1; ++dx) {
        for (std::int32_t dy = -1; dy <= 1; ++dy) {
            Track(x + dx, y + dy);
        }
    }
}

void CellSpritesUI::EachFrame() {
    const float deltaTime = engine::Time::Delta();
    for (auto& [position, sprites] : _updatingSprites) {
        sprites->Update(deltaTime);
    }
    // Also drops stacks that were tracked but never began to fade.
    std::erase_if(_updatingSprites, [](const auto& entry) { return !entry.second->HasAnythingToUpdate(); });
}

void CellSpritesUI::Track(std::int32_t x, std::int32_t y) {
    // Replacing a tracked stack would lose the fade it is in the middle of.
    if (_updatingSprites.contains({x, y})) {
        return;
    }
    if (const Handle<CellUI> view = Dependencies->LevelScrollerUI->GetCellUI(x, y)) {
        // Shares the view's own stack, so the frames advance what is on screen.
        _updatingSprites[{x, y}] = view->CellSprites();
        return;
    }
    _updatingSprites[{x, y}] = CreateCompleted(x, y);
}

Ref<CellSprites> CellSpritesUI::CreateCompleted(std::int32_t x, std::int32_t y) {
    const Ref<CellSprites> sprites = New<CellSprites>(Dependencies->Mining(), x, y);
    // Without this, a cell that has long been locked would fade its cover in.
    sprites->ForceCompleteAnimations();
    return sprites;
}

}
