#pragma once

#include "link/channel_frequency_texts.h"

// What the main window's dispatcher needs of the channel window: close an open cell editor,
// commit the grid into the image, rebuild the grid from the image, show or hide it, and the
// grid's frequencies for a write to the radio.
class ChannelEditing
{
public:
    virtual ~ChannelEditing() = default;
    virtual void transferFocus() = 0;
    virtual void saveChData() = 0;
    virtual void refreshChannel() = 0;
    virtual void setWindowShown(bool shown) = 0;
    virtual ChannelFrequencyTexts frequencyTexts() const = 0;
};
