#pragma once

#include "engine/scene/Component.h"
#include "meta/heroes/EquipmentsConfig.h"

#include <string>
#include <vector>

namespace engine {

class Image;
class Label;

}

namespace game {

class ITagList;

/// One tag: its word in its colours, with its icon where the template has room for one.
class TagView final : public Component {
public:
    Handle<engine::Image> Background;  ///< Optional.
    Handle<engine::Image> Accent;      ///< Optional.
    Handle<engine::Image> Icon;        ///< Optional.
    Handle<Label> Text;                ///< Optional.

    /// A missing tag is logged and leaves the view as it is.
    void SetTo(const EquipmentsConfig::ItemTag* tag);
};

/// The tags of an item, one copy of the reference view each, in the order of the item's ids.
class TagListView final : public Component {
public:
    Handle<TagView> Reference;  ///< The first view; copied for further tags.

    void SetTo(const ITagList& item);
    /// Ids without a tag are dropped.
    void SetTo(const std::vector<std::string>& tagIds);
    void SetItem(TagView& view, const EquipmentsConfig::ItemTag& tag);

private:
    std::vector<Handle<TagView>> _views;
};

}
