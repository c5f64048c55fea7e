#pragma once

#include "model/image/image_diff.h"

#include <QList>
#include <QString>
#include <QStringList>

class Workspace;

// What a change of the image means to a person: each changed byte named by the channel and
// field it belongs to ("Channel 12: Rx Freq"), the VFO record ("VFO A: Step") or the radio
// option it holds, and by its address when it has no name. Verify, the write preview and
// zr47ctl diff all speak through it, in the workspace's current language.
namespace ImageDiffer {

struct Difference
{
    QString name;
    int address; // the first changed byte that carries this name
};

// A difference of two images with the value on each side: a field the channel grid shows as
// the grid's texts ("145.50000"), a radio setting as its settings dialog shows it, by the
// dialog's caption ("TOT": "3m" -> "5m", "Beep": "On" -> "Off", "P2", "QT003"), and any other
// named field as its stored bits in hexadecimal, each byte shifted to its lowest bit ("05",
// "0A 1B"); so is a setting whose bits differ but which its dialog shows the same on both
// sides. Bits that no window names are told by their byte's address with the whole byte.
struct Change
{
    QString record; // "Channel 1", "VFO A"; empty for a radio-wide option
    QString field; // "Rx Freq", "TOT", or an address such as "0x05D"
    QString before;
    QString after;
    // Told by its stored bits: no window shows the values of the two sides differently.
    bool asStored = false;
    int channel = 0; // 1..128 for a field of a channel's record
    QString setting {}; // the settings script's key of a radio setting, when it has one
};

// The named differences of a change, in address order, each name once.
QList<Difference> describe(const Workspace &workspace, const ImageDiff &diff);
// The differences from `before` to `after` in address order, named in `before`'s language. A
// channel's are the grid columns whose values differ, in the grid's order; bytes of its record
// that change none of them are told as stored.
QList<Change> changes(const Workspace &before, const Workspace &after);
// "Channel 1 Rx Freq", "VFO A Step", "TOT": the record and the field.
QString changeName(const Change &change);
// "Channel 1 Rx Freq: 145.50000 -> 146.52000": the name, the old and the new value.
QString line(const Change &change);
// The names alone.
QStringList names(const Workspace &workspace, const ImageDiff &diff);
// The changes of values a window shows, from the workspace's image to `after`, as lines; bits
// that change no value shown (a copy of a setting, bits a store rewrites) are left out.
QStringList valueLines(const Workspace &workspace, const MemoryImage &after);

} // namespace ImageDiffer
