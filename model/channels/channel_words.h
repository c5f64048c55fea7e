#pragma once

#include <QString>

class TextTable;

// The list words of the channel grid in one language, which ChannelFormat shows for the
// channels' values and reads back; a language switch needs a fresh set.
struct ChannelWords
{
    QString none;
    QString on;
    QString off;
    QString wide;
    QString narrow;
    QString yes;
    QString no;
    QString high;
    QString mid;
    QString low;
    QString compand;
    QString scramble;
    QString beatShift;

    static ChannelWords load(const TextTable &texts, int language);
};
