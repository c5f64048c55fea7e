#pragma once

// What the main window's dispatcher needs of the channel window: close an open cell editor,
// commit the grid into the image, rebuild the grid from the image, and show or hide it.
class ChannelEditing
{
public:
    virtual ~ChannelEditing() = default;
    virtual void transferFocus() = 0;
    virtual void saveChData() = 0;
    virtual void refreshChannel() = 0;
    virtual void setWindowShown(bool shown) = 0;
};
