#pragma once

#include "link/channel_frequency_texts.h"

class ChannelTable;

// The RX and TX texts of the 128 grid rows, as a write session reads them.
ChannelFrequencyTexts gridFrequencies(const ChannelTable &table);
