#pragma once

#include "engine/physics/ColliderProxy.h"

#include <bit>
#include <span>

namespace engine {

/// The colliders in the world, a flat list for each layer. Private to this module.
class ColliderIndex {
public:
    struct Entry {
        Extent Box;
        ColliderProxy* Proxy;
        bool IsTrigger;
    };

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);

    /// Visits the entries on those layers. The visitor must not add or remove any.
    template <class Visitor>
    void ForEach(LayerMask layers, Visitor visit) {
        for (uint32_t bits = layers.Bits & _occupied; bits != 0; bits &= bits - 1) {
            Bucket& bucket = _buckets[std::countr_zero(bits)];
            bucket.AreColumnsStale = true;
            for (Entry& entry : bucket.Entries) {
                visit(entry);
            }
        }
    }

    /// As ForEach, and loads the proxies, colliders and transforms of the entries a little ahead of the visit, so
    /// that a walk over a crowd waits for memory once in a while instead of three times for each collider.
    template <class Visitor>
    void ForEachLoadingAhead(LayerMask layers, Visitor visit) {
        for (uint32_t bits = layers.Bits & _occupied; bits != 0; bits &= bits - 1) {
            Bucket& bucket = _buckets[std::countr_zero(bits)];
            bucket.AreColumnsStale = true;
            const std::span<Entry> entries(bucket.Entries);
            for (size_t index = 0; index < entries.size(); ++index) {
                LoadAhead(entries, index);
                visit(entries[index]);
            }
        }
    }

    /// Visits the entries whose Box, as ForEach last left it, meets the area.
    template <class Visitor>
    void ForEachNear(LayerMask layers, const Extent& area, Visitor visit) {
        for (uint32_t bits = layers.Bits & _occupied; bits != 0; bits &= bits - 1) {
            Bucket& bucket = _buckets[std::countr_zero(bits)];
            for (const Entry& entry :
                 bucket.Entries.size() <= ShortList ? std::span(bucket.Entries) : bucket.Strip(area)) {
                if (entry.Box.Meets(area)) {
                    visit(entry);
                }
            }
        }
    }

private:
    static constexpr size_t ShortList = 16;
    /// How far ahead of the visit the loads of ForEachLoadingAhead start: the proxy first, then what it points to.
    static constexpr size_t ProxyDistance = 12;
    static constexpr size_t ColliderDistance = 8;
    static constexpr size_t TransformDistance = 4;

    static void LoadAhead(std::span<const Entry> entries, size_t index);
    static constexpr int ColumnCount = 128;

    /// One layer. A long list is also sorted into columns by left edge, once a step, so that a search reads a strip.
    struct Bucket {
        std::span<Entry> Strip(const Extent& area);
        void SortIntoColumns();
        int ColumnAt(float x) const;

        std::vector<Entry> Entries;
        bool AreColumnsStale = true;
        float Left = 0.0f;
        float ColumnsPerUnit = 0.0f;
        float WidestEntry = 0.0f;
        std::vector<Entry> ByColumn;
        std::array<int, ColumnCount + 1> ColumnStarts{};
    };

    std::array<Bucket, Layers::Count> _buckets;
    uint32_t _occupied = 0;
};

}
