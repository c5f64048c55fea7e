#pragma once

#include <QList>
#include <functional>
#include <optional>

// New orders of the 128 channel positions, as the list tools make them: sorting, inserting an
// empty slot, deleting positions and closing the gap, compacting, and moving a selection to another
// place. An order lists, for each slot from the first, the slot whose channel goes there, or
// NewEmptySlot where an empty channel goes. The tools only work out the order; the channel edits
// apply it as one step, so each tool is one undo step.
namespace ChannelOrder {

using Order = QList<int>;
inline constexpr int NewEmptySlot = -1;

// The positions as they are: 0, 1, ..., count - 1.
Order unchanged(int count);

// The channels in `positions` sorted among those positions by `less`, stably: programmed channels
// first, in the order `less` gives, then the empty ones in the order they stood. The other
// positions stay where they are.
Order sorted(int count, const QList<int> &positions, const std::function<bool(int, int)> &less,
    const std::function<bool(int)> &isProgrammed);

// An empty slot at `slot`, the channels from there on moving down one. Nothing when the last
// slot holds a programmed channel, which would be pushed out.
std::optional<Order> inserted(int count, int slot, const std::function<bool(int)> &isProgrammed);

// The channels in `positions` removed and the ones below moved up, empty positions filling the end.
Order removedAndClosed(int count, const QList<int> &positions);

// Every programmed channel moved up over the empty positions, in their order.
Order compacted(int count, const std::function<bool(int)> &isProgrammed);

// The channels in `positions` moved, in their order, to stand before the channel that was at
// `before` (`count` for the end), the others keeping their order. A drop onto the selection
// itself gathers it there.
Order moved(int count, const QList<int> &positions, int before);

// The first slot the order changes, or nothing when it keeps every slot.
std::optional<int> firstChanged(const Order &order);

} // namespace ChannelOrder
