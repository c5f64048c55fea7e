#pragma once

#include <QList>
#include <QString>
#include <utility>

class Workspace;

// The radio settings of the workspace's image as the settings dialogs show them, for the
// printed channel list: one section per dialog or frame (the optional features, VFO-A, VFO-B,
// the key assignment, the user tone table), each value beside its dialog caption, in the
// workspace's language. The values are those of the settings script; a check box reads as the
// table's On or Off, empty user tone slots are left out, and the power-on password is masked,
// because paper is no place for it.
namespace SettingsSummary {

struct Section
{
    QString heading;
    QList<std::pair<QString, QString>> rows; // caption, value
};

QList<Section> sections(const Workspace &workspace);

} // namespace SettingsSummary
