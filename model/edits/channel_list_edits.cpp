/*
 * Works out list operations on the 128 channels as orders, lists that say for each slot which old
 * slot its channel comes from. The editing methods turn channel numbers into slots, get an order
 * from ChannelOrder or adjust one themselves, and pass it with a step name to applyOrder(). That
 * rebuilds the channel list from the order and stores it through one ChannelEdits::replaceAll().
 */
#include "model/edits/channel_list_edits.h"

#include "model/channels/channel_columns.h"
#include "model/edits/channel_edits.h"
#include "model/edits/channel_order.h"
#include "model/edits/workspace.h"
#include "model/texts/edit_text_ids.h"
#include "model/texts/text_ids.h"

#include <algorithm>

namespace {

// Numbers 1..128 as slots 0..127, those outside dropped; all slots when none are given.
QList<int> slotsOf(const QList<int> &numbers)
{
    QList<int> positions;
    for (const int number : numbers) {
        if (number >= 1 && number <= ChannelCount)
            positions.append(number - 1);
    }
    // Tests the numbers given, not the slots left: {0, 129} yields no slots rather than all 128.
    // Callers for which an empty list means nothing must test it themselves.
    if (numbers.isEmpty())
        return ChannelOrder::unchanged(ChannelCount);
    return positions;
}

// -1, 0 or 1 as a is before, level with or after b by the key.
int compared(const Channel &a, const Channel &b, ChannelListEdits::SortKey key)
{
    const auto order = [](const auto &x, const auto &y) {
        return x < y ? -1 : (y < x ? 1 : 0);
    };
    switch (key) {
    case ChannelListEdits::SortKey::Rx:
        // This key must only be asked of programmed channels, since an empty one has no RX to
        // read.
        return order(*a.rx, *b.rx);
    case ChannelListEdits::SortKey::Tx:
        return order(a.tx, b.tx);
    case ChannelListEdits::SortKey::Name:
        // QString::compare may give values other than -1 and 1, so callers should use only the
        // sign.
        return a.name.compare(b.name, Qt::CaseInsensitive);
    case ChannelListEdits::SortKey::Tones: {
        const int decode = order(a.decode.index(), b.decode.index());
        return decode != 0 ? decode : order(a.encode.index(), b.encode.index());
    }
    }
    return 0;
}

} // namespace

ChannelListEdits::ChannelListEdits(Workspace &workspace)
    : m_workspace(workspace)
{
}

bool ChannelListEdits::sortChannels(SortKey key, bool descending, const QList<int> &numbers)
{
    const ChannelList &channels = m_workspace.channels();
    const auto less = [&](int a, int b) {
        const int c = compared(channels.at(std::size_t(a)), channels.at(std::size_t(b)), key);
        // Descending turns the test round instead of negating it, so level channels are less in
        // neither direction and a stable sort keeps their order.
        return descending ? c > 0 : c < 0;
    };
    const auto programmed = [&](int slot) {
        return channels.at(std::size_t(slot)).isProgrammed();
    };
    return applyOrder(ChannelOrder::sorted(ChannelCount, slotsOf(numbers), less, programmed),
        InterfaceText(TextId::SortChannelsStep).argText(keyCaptionId(key)));
}

bool ChannelListEdits::insertEmpty(int number, bool *refused)
{
    const ChannelList &channels = m_workspace.channels();
    const auto order = ChannelOrder::inserted(ChannelCount, number - 1,
        [&](int slot) { return channels.at(std::size_t(slot)).isProgrammed(); });
    // For a number in range, no order means that the last slot is programmed; a number out of
    // range is not reported as refused.
    if (refused)
        *refused = !order && number >= 1 && number <= ChannelCount;
    return order && applyOrder(*order, InterfaceText(TextId::InsertChannelStep).arg(number));
}

bool ChannelListEdits::deleteAndClose(const QList<int> &numbers)
{
    // slotsOf() reads an empty list as all slots, so without this test an empty selection would
    // delete every channel.
    if (numbers.isEmpty())
        return false;
    return applyOrder(ChannelOrder::removedAndClosed(ChannelCount, slotsOf(numbers)),
        InterfaceText(TextId::DeleteAndCloseStep));
}

bool ChannelListEdits::emptyChannels(const QList<int> &numbers)
{
    ChannelOrder::Order order = ChannelOrder::unchanged(ChannelCount);
    for (const int slot : slotsOf(numbers)) {
        // Slots that are already empty keep their own index, so clearing only those leaves the
        // order unchanged and applyOrder() makes no step.
        if (m_workspace.channels().at(std::size_t(slot)) != Channel())
            order[slot] = ChannelOrder::NewEmptySlot;
    }
    return !numbers.isEmpty() && applyOrder(order, InterfaceText(TextId::ClearChannelsStep));
}

bool ChannelListEdits::compact()
{
    const ChannelList &channels = m_workspace.channels();
    return applyOrder(ChannelOrder::compacted(ChannelCount,
                          [&](int slot) { return channels.at(std::size_t(slot)).isProgrammed(); }),
        InterfaceText(TextId::CompactChannelsStep));
}

bool ChannelListEdits::moveChannels(const QList<int> &numbers, int before, int *firstMoved)
{
    const QList<int> positions = slotsOf(numbers);
    if (numbers.isEmpty() || positions.isEmpty())
        return false;
    const ChannelOrder::Order order = ChannelOrder::moved(ChannelCount, positions, before - 1);
    // Moving 3 and 4 before 8 gives the order 0, 1, 4, 5, 6, 2, 3, 7, ...; the lowest slot moved,
    // 2, stands at index 5, so the number is 6.
    if (firstMoved)
        *firstMoved = int(order.indexOf(*std::min_element(positions.begin(), positions.end()))) + 1;
    return applyOrder(order, InterfaceText(TextId::MoveChannelsStep));
}

QString ChannelListEdits::keyCaption(SortKey key) const
{
    return m_workspace.loadText(keyCaptionId(key));
}

int ChannelListEdits::keyCaptionId(SortKey key)
{
    switch (key) {
    case SortKey::Rx:
        return TextId::RxFreqColumn;
    case SortKey::Tx:
        return TextId::TxFreqColumn;
    case SortKey::Name:
        return TextId::NameColumn;
    case SortKey::Tones:
        return TextId::TonesSortKey;
    }
    return TextId::RxFreqColumn;
}

bool ChannelListEdits::applyOrder(const QList<int> &order, const InterfaceText &stepName)
{
    if (!ChannelOrder::firstChanged(order))
        return false;
    const ChannelList &channels = m_workspace.channels();
    // Filled apart from the current list, as writing in place would overwrite channels that later
    // slots still read.
    ChannelList reordered;
    for (int slot = 0; slot < ChannelCount; ++slot) {
        const int from = order.at(slot);
        reordered.at(std::size_t(slot))
            = from == ChannelOrder::NewEmptySlot ? Channel() : channels.at(std::size_t(from));
    }
    return ChannelEdits(m_workspace).replaceAll(reordered, stepName);
}
