/*
 * Keeps the colliders of each layer in an unordered list and narrows a search to those whose left
 * edge lies in a strip around the area. Entries is the list that Add and Remove edit through
 * IndexSlot; ByColumn is a sorted copy, rebuilt by the first long search after ForEach has marked
 * it stale.
 */
#include "engine/physics/ColliderIndex.h"

#include <algorithm>
#include <numeric>

namespace engine {

// Layer must stay as it is until Remove, which finds the bucket by it.
void ColliderIndex::Add(ColliderProxy& proxy) {
    std::vector<Entry>& entries = _buckets[proxy.Layer].Entries;
    proxy.IndexSlot = static_cast<int>(entries.size());
    entries.push_back({proxy.Box, &proxy, proxy.IsTrigger});
    _occupied |= LayerMask::Only(proxy.Layer).Bits;
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    std::vector<Entry>& entries = _buckets[proxy.Layer].Entries;
    // The last entry fills the gap: removing slot 1 of 4 moves slot 3 there. When the entry is
    // itself the last, it is copied onto itself, so IndexSlot may become -1 only after the line
    // that renumbers the moved one.
    entries[proxy.IndexSlot] = entries.back();
    entries.back().Proxy->IndexSlot = proxy.IndexSlot;
    entries.pop_back();
    proxy.IndexSlot = -1;
    if (entries.empty()) {
        _occupied &= ~LayerMask::Only(proxy.Layer).Bits;
    }
}

std::span<ColliderIndex::Entry> ColliderIndex::Bucket::Strip(const Extent& area) {
    if (AreColumnsStale) {
        SortIntoColumns();
    }
    // A box that starts up to WidestEntry left of the area can still reach into it. The strip
    // holds more than the hits, so the caller tests each box.
    const int first = ColumnStarts[ColumnAt(area.Min.X - WidestEntry)];
    return std::span(ByColumn).subspan(first, ColumnStarts[ColumnAt(area.Max.X) + 1] - first);
}

void ColliderIndex::Bucket::SortIntoColumns() {
    AreColumnsStale = false;
    // Needs at least one entry; ForEachNear comes here only with more than ShortList of them.
    Left = Entries[0].Box.Min.X;
    WidestEntry = 0.0f;
    float right = Left;
    for (const Entry& entry : Entries) {
        Left = std::min(Left, entry.Box.Min.X);
        right = std::max(right, entry.Box.Min.X);
        WidestEntry = std::max(WidestEntry, entry.Box.Max.X - entry.Box.Min.X);
    }
    // The lower bound of 1 avoids a division by zero when the left edges coincide. A spread of 64
    // units gives 2 columns per unit.
    ColumnsPerUnit = ColumnCount / std::max(right - Left, 1.0f);

    // Counted and summed, each slot holds the end of its column; filling backwards leaves the start.
    ColumnStarts.fill(0);
    for (const Entry& entry : Entries) {
        ++ColumnStarts[ColumnAt(entry.Box.Min.X)];
    }
    // Counts of 2, 0, 3 become ends 2, 2, 5, and the fill turns them into starts 0, 2, 2. The
    // extra last slot belongs to no column and keeps the total, which Strip reads as the end of
    // the last column.
    std::partial_sum(ColumnStarts.begin(), ColumnStarts.end(), ColumnStarts.begin());
    ByColumn.resize(Entries.size());
    for (const Entry& entry : Entries) {
        ByColumn[--ColumnStarts[ColumnAt(entry.Box.Min.X)]] = entry;
    }
}

// Positions beyond either end fall into the first or last column, so a search area may lie outside
// the sorted range.
int ColliderIndex::Bucket::ColumnAt(float x) const {
    const float column = (x - Left) * ColumnsPerUnit;
    return column > 0.0f ? static_cast<int>(std::min(column, ColumnCount - 1.0f)) : 0;
}

void ColliderIndex::LoadAhead(std::span<const Entry> entries, size_t index) {
    // Each stage reads only what an earlier stage has started to load.
    if (index + ProxyDistance < entries.size()) {
        // Entry 20 has its proxy requested at index 8, its collider and shapes at 12 and its
        // transform at 16.
        __builtin_prefetch(entries[index + ProxyDistance].Proxy);
    }
    if (index + ColliderDistance < entries.size()) {
        const ColliderProxy& proxy = *entries[index + ColliderDistance].Proxy;
        __builtin_prefetch(&proxy.Owner);
        __builtin_prefetch(proxy.Shapes.data(), 1);
    }
    if (index + TransformDistance < entries.size()) {
        entries[index + TransformDistance].Proxy->Owner.GetTransform().PrefetchPlacement();
    }
}

}
