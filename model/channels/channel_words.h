#pragma once

#include <QString>

class Workspace;

// The list words of the channel grid in the current language. Decoding writes them into cells
// and encoding compares cells with them, so both take them from one place; a language switch
// needs a fresh set.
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

    static ChannelWords load(const Workspace &workspace);
};
