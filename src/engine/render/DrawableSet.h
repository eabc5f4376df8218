#pragma once

#include "engine/render/Drawable.h"

#include <vector>

namespace engine {

/// Drawables that are sorted against each other: those of one sorting group, or those of none.
class DrawableSet {
public:
    /// Those that are in no group.
    static DrawableSet& TopLevel();
    /// Those that were enabled or moved since the last frame was built, and belong nowhere yet.
    static DrawableSet& Unplaced();
    /// Places the drawables enabled since the last frame. The sets outside any group first make room for every
    /// drawable that exists, so that the frame in which a crowd made ahead comes on screen allocates nothing.
    static void PlaceAll();
    /// Takes it out of the set it is in, if any.
    static void Remove(Drawable& drawable);

    /// Takes it out of its former set.
    void Add(Drawable& drawable);
    void MoveAllTo(DrawableSet& other);
    /// Makes room for that many members, and for sorting them.
    void Reserve(std::size_t count);
    /// Draws, back to front, the members in the world that the painter's camera sees or, without one, the overlay.
    void DrawTopLevel(Painter& painter);
    /// Draws the members of a group; among equal orders, Z alone decides.
    void DrawGroup(Painter& painter);

private:
    /// A member with all that it is sorted by.
    struct Entry {
        int Layer = 0;
        int Order = 0;
        float Depth = 0.0f;
        uint32_t Age = 0;
        Drawable* Member = nullptr;

        bool operator<(const Entry& other) const;
    };

    void AddEntry(Drawable& member, float depth);
    static void DrawMember(Painter& painter, Drawable& member);

    std::vector<Drawable*> _members;
    std::vector<Entry> _entries;
};

}
