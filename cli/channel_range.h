#pragma once

#include <QList>
#include <QString>
#include <optional>

// The --channels option of the commands that work on part of the channel list: "A-B" or a
// single channel "A", each 1..128 and A no later than B. Nothing for any other text.
namespace ChannelRange {

std::optional<QList<int>> parse(const QString &text);
// A list of channels and ranges, "2,4,7-9": each part as parse() takes it, the channels in the
// order given, each once.
std::optional<QList<int>> parseList(const QString &text);

} // namespace ChannelRange
