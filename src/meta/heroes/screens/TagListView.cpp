/*
 * Turns tag ids into a row of coloured labels. TagListView looks each id up in the equipment
 * config, keeps the tags it finds and hands each to a TagView, which writes to whichever of its
 * parts are bound. The views are pooled in _views: they are reused from call to call and hidden,
 * not destroyed, when there are fewer tags.
 */
#include "meta/heroes/screens/TagListView.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/heroes/Trait.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(TagView, Component) {
    FIELD(Background).Optional();
    FIELD(Accent).Optional();
    FIELD(Icon).Optional();
    FIELD(Text).Optional();
}

DESCRIBE(TagListView, Component) {
    FIELD(Reference);
}

void TagView::SetTo(const EquipmentsConfig::ItemTag* tag) {
    if (!tag) {
        Log::Warning("TagView got null tag");
        return;
    }
    if (Icon) {
        // The test reads the sprite the image already carries, not the tag's icon: a template with
        // an empty image gets it hidden.
        const bool hasIcon = static_cast<bool>(Icon->GetSprite());
        Icon->SetActive(hasIcon);
        if (hasIcon) {
            Icon->SetSprite(tag->Icon);
        }
    }
    if (Text) {
        Text->SetText(Localized(tag->Caption));
        Text->SetColor(tag->TextColor);
    }
    if (Background) {
        Background->SetColor(tag->Color);
    }
    if (Accent) {
        Accent->SetColor(tag->SecondaryColor);
    }
}

void TagListView::SetTo(const ITagList& item) {
    SetTo(item.GetTags());
}

void TagListView::SetTo(const std::vector<std::string>& tagIds) {
    const Ref<GameConfig>& config = Game::Config();
    std::vector<const EquipmentsConfig::ItemTag*> tags;
    for (const std::string& id : tagIds) {
        const EquipmentsConfig::ItemTag* tag = config && config->Equipments ? config->Equipments->GetTag(id) : nullptr;
        if (tag) {
            tags.push_back(tag);
        }
    }
    // The reference becomes view 0 on the first call, so it shows a tag itself and is hidden like
    // the others when there are none.
    if (_views.empty()) {
        _views.push_back(Reference);
    }
    for (size_t index = 0; index < tags.size(); ++index) {
        if (index >= _views.size()) {
            // Copies go under the reference's own parent, beside it.
            _views.push_back(Instantiate(Reference, Reference->GetTransform().Parent()));
        }
        _views[index]->SetActive(true);
        SetItem(*_views[index], *tags[index]);
    }
    // After three tags, a call with one hides views 1 and 2; a later call switches them on again.
    for (size_t index = tags.size(); index < _views.size(); ++index) {
        _views[index]->SetActive(false);
    }
}

void TagListView::SetItem(TagView& view, const EquipmentsConfig::ItemTag& tag) {
    view.SetTo(&tag);
}

}
