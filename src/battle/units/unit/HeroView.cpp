/*
 * Dresses the hero's figure with pieces of equipment and tints its sprites. Each piece is
 * instantiated from a source's template under every transform registered for its slot, and Wear
 * lists what is currently on. Tinting relies on the colours that WhenCreated records, so it can be
 * undone.
 */
#include "battle/units/unit/HeroView.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

void TakeOff(const Handle<HeroWear>& piece) {
    if (piece) {
        DestroyImmediate(piece->GetSceneObject());
    }
}

}

DESCRIBE(HeroView::TransformBySlot) {
    FIELD(Slot);
    FIELD(Transform);
}

DESCRIBE(HeroView, UnitView) {
    FIELD(Transforms);
    FIELD(GhostColor);
}

void HeroView::WhenCreated() {
    UnitView::WhenCreated();
    for (const Handle<SpriteRenderer>& renderer : SpriteRenderers) {
        // Read before any tint; recorded later, the ghost colour could pass for the original.
        _originalColors[renderer] = renderer->Color;
    }
}

void HeroView::SetGhostView() {
    for (const Handle<SpriteRenderer>& renderer : SpriteRenderers) {
        if (renderer) {
            renderer->Color = GhostColor;
        }
    }
}

void HeroView::SetOriginalView() {
    for (const Handle<SpriteRenderer>& renderer : SpriteRenderers) {
        if (renderer) {
            const Color* original = _originalColors.Find(renderer);
            renderer->Color = original ? *original : Color::White;
        }
    }
}

void HeroView::AddWear(const IHeroWearSource* source, bool replace) {
    if (!source) {
        return;
    }
    // New pieces stay out of Wear until the end. When a slot has two places, the second calls
    // RemoveWear again, which would otherwise take off the piece just put on the first.
    std::vector<Handle<HeroWear>> added;
    for (const Handle<HeroWear>& original : source->GetWears()) {
        for (const TransformBySlot& place : Transforms) {
            if (place.Slot != original->Slot) {
                continue;
            }
            if (replace) {
                RemoveWear(place.Slot);
            } else if (place.Transform->ChildCount() > 0) {
                continue;
            }
            added.push_back(Instantiate(original, place.Transform));
            added.back()->Init(*source);
        }
    }
    Wear.insert(Wear.end(), added.begin(), added.end());
}

void HeroView::Apply(const std::vector<Ref<IHeroWearSource>>& sources) {
    // Wear is emptied first, and the pieces are destroyed immediately, because AddWear without
    // replace skips a place that still has a child.
    for (const Handle<HeroWear>& piece : std::exchange(Wear, {})) {
        TakeOff(piece);
    }
    for (const Ref<IHeroWearSource>& source : sources) {
        AddWear(source.Get(), false);
    }
}

void HeroView::MoveStatusChanged(bool moving) {
    for (const Handle<HeroWear>& piece : Wear) {
        if (piece) {
            piece->MoveStatusChanged(moving);
        }
    }
}

void HeroView::RemoveWear(HeroWear::SlotType slot) {
    for (const Handle<HeroWear>& piece : Wear) {
        if (piece && piece->Slot == slot) {
            TakeOff(piece);
        }
    }
    // Destroyed pieces now compare equal to null. Erasing after the loop keeps its iterators valid
    // and also drops pieces destroyed elsewhere.
    std::erase(Wear, nullptr);
}

}
