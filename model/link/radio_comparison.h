#pragma once

#include "model/link/image_differ.h"

#include <QList>
#include <QString>

class Workspace;

// Two radios compared as a person reads them: the channels that differ, each with its changed
// grid columns, and the radio settings that differ grouped by the dialog that shows them. The
// compare window, zr47ctl diff --by-channel and the conflicts of zr47ctl merge read it.
namespace RadioComparison {

// The settings dialog that shows a setting; bytes no window shows come last.
enum class Section { OptionalFeatures, KeyAssignment, UserTones, StoredBytes };

struct ChannelDifference
{
    int channel; // 1..128
    QString name; // "Channel 5"
    QList<ImageDiffer::Change> changes;
};

struct SectionDifference
{
    Section section;
    QString title; // the dialog's title in the workspace's language
    QList<ImageDiffer::Change> changes;
};

struct Comparison
{
    QList<ChannelDifference> channels; // in channel order
    QList<SectionDifference> sections; // in Section order, only those that differ

    bool isEmpty() const { return channels.isEmpty() && sections.isEmpty(); }
    // The differences of one channel; null when it is the same on both sides.
    const ChannelDifference *channel(int number) const;
};

// From `before` to `after`, named in `before`'s language.
Comparison compare(const Workspace &before, const Workspace &after);
Section sectionOf(const ImageDiffer::Change &change);
// The section of a settings script's key ("tot", "vfo-a.step", "key-p2", "qt05").
Section sectionOfSetting(const QString &key);
QString sectionTitle(const Workspace &workspace, Section section);
// "Rx Freq 145.50000 -> 146.52000": a change without its record, as a group lists it; a VFO
// setting keeps its VFO's name ("VFO A SQ Level 3 -> 5").
QString changeInGroup(const ImageDiffer::Change &change);
// "Channel 5: Rx Freq 145.50000 -> 146.52000, Name CLUB -> RPT1", a line per channel, then one
// per settings section.
QStringList lines(const Workspace &workspace, const Comparison &comparison);

} // namespace RadioComparison
