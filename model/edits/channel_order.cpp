/*
 * Works on slot numbers alone; what a channel holds is known only through the callbacks. The
 * functions start from the unchanged order or from a cleaned selection and rearrange it, and each
 * order they return has `count` entries. An entry names the slot a channel comes from, not the one
 * it goes to. Selections may be unsorted, repeated or out of range, as normalized puts them right
 * first.
 */
#include "model/edits/channel_order.h"

#include <algorithm>
#include <numeric>

namespace ChannelOrder {

namespace {

// The selected positions, each once, in ascending order, within 0..count - 1.
QList<int> normalized(int count, QList<int> positions)
{
    std::sort(positions.begin(), positions.end());
    // std::unique drops only equal neighbours, hence the sort before it: 5,2,5,-1 ends as 2,5.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    positions.removeIf([count](int slot) { return slot < 0 || slot >= count; });
    return positions;
}

} // namespace

Order unchanged(int count)
{
    Order order(count);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

Order sorted(int count, const QList<int> &positions, const std::function<bool(int, int)> &less,
    const std::function<bool(int)> &isProgrammed)
{
    const QList<int> places = normalized(count, positions);
    QList<int> channels = places;
    // Programmed before empty, then by the key; stable, so ties keep their order.
    std::stable_sort(channels.begin(), channels.end(), [&](int a, int b) {
        const bool pa = isProgrammed(a);
        const bool pb = isProgrammed(b);
        if (pa != pb)
            return pa;
        // Two empty channels are level whichever way they are asked, and `less` never sees an
        // empty one.
        return pa && less(a, b);
    });
    Order order = unchanged(count);
    // With places 2,5,9 and channels sorted as 9,2,5, slot 2 takes 9, slot 5 takes 2 and slot 9
    // takes 5.
    for (qsizetype i = 0; i < places.size(); ++i)
        order[places.at(i)] = channels.at(i);
    return order;
}

std::optional<Order> inserted(int count, int slot, const std::function<bool(int)> &isProgrammed)
{
    if (slot < 0 || slot >= count || isProgrammed(count - 1))
        return std::nullopt;
    Order order = unchanged(count);
    // Dropping the last entry first keeps the length: four slots with an insert at 1 become
    // 0,-1,1,2.
    order.removeLast();
    order.insert(slot, NewEmptySlot);
    return order;
}

Order removedAndClosed(int count, const QList<int> &positions)
{
    const QList<int> removed = normalized(count, positions);
    Order order = unchanged(count);
    order.removeIf([&removed](int slot) { return removed.contains(slot); });
    while (order.size() < count)
        order.append(NewEmptySlot);
    return order;
}

Order compacted(int count, const std::function<bool(int)> &isProgrammed)
{
    Order order = unchanged(count);
    // Empty channels move behind with their own slot numbers instead of NewEmptySlot, so a list
    // that is already compact gives the unchanged order.
    std::stable_partition(order.begin(), order.end(), isProgrammed);
    return order;
}

Order moved(int count, const QList<int> &positions, int before)
{
    const QList<int> selection = normalized(count, positions);
    before = std::clamp(before, 0, count);
    // A drop inside the selection gathers it before its first channel at or after the drop.
    while (before < count && selection.contains(before))
        ++before;
    Order rest;
    int insertAt = 0;
    for (int slot = 0; slot < count; ++slot) {
        // `before` counts old slots, so it is translated into a place among the unselected ones.
        // Of six slots, moving 1 and 4 before 3 leaves 0,2,3,5 with insertAt 2, and gives
        // 0,2,1,4,3,5.
        if (slot == before)
            insertAt = int(rest.size());
        if (!selection.contains(slot))
            rest.append(slot);
    }
    // The loop never reaches `count`, so a move to the end is set here.
    if (before == count)
        insertAt = int(rest.size());
    for (qsizetype i = 0; i < selection.size(); ++i)
        rest.insert(insertAt + i, selection.at(i));
    return rest;
}

std::optional<int> firstChanged(const Order &order)
{
    for (qsizetype slot = 0; slot < order.size(); ++slot) {
        if (order.at(slot) != slot)
            return int(slot);
    }
    return std::nullopt;
}

} // namespace ChannelOrder
