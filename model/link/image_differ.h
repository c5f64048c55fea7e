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

// The named differences of a change, in address order, each name once.
QList<Difference> describe(const Workspace &workspace, const ImageDiff &diff);
// The names alone.
QStringList names(const Workspace &workspace, const ImageDiff &diff);
// At most `limit` names, one a line, and a line with the count of the rest when there are more.
QString summary(const Workspace &workspace, const ImageDiff &diff, int limit);

} // namespace ImageDiffer
