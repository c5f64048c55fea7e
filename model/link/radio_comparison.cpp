/*
 * Sorts the flat list of changes from the image differ into channels and settings sections, and
 * turns the result into text. A change with a channel number goes to that channel, any other to a
 * section chosen from its setting key or its record. The text lines keep the order set by the
 * comparison: channels by number, then sections.
 */
#include "model/link/radio_comparison.h"

#include "model/edits/workspace.h"
#include "model/settings/settings_captions.h"
#include "model/texts/link_text_ids.h"
#include "model/texts/text_ids.h"

#include <algorithm>
#include <array>

namespace RadioComparison {

const ChannelDifference *Comparison::channel(int number) const
{
    // The pointer returned aims into `channels`, so it holds only until that list changes or goes
    // away.
    for (const ChannelDifference &each : channels) {
        if (each.channel == number)
            return &each;
    }
    return nullptr;
}

Section sectionOfSetting(const QString &key)
{
    if (key.startsWith(u"key-"))
        return Section::KeyAssignment;
    if (SettingsCaptions::isUserToneSlot(key))
        return Section::UserTones;
    return Section::OptionalFeatures;
}

Section sectionOf(const ImageDiffer::Change &change)
{
    // The setting key decides first; the record counts only for a change without one, and a change
    // with neither ends in StoredBytes.
    if (!change.setting.isEmpty())
        return sectionOfSetting(change.setting);
    // The VFO records are on the optional features.
    return change.record.isEmpty() ? Section::StoredBytes : Section::OptionalFeatures;
}

QString sectionTitle(const Workspace &workspace, Section section)
{
    switch (section) {
    case Section::OptionalFeatures:
        return workspace.loadText(TextId::OptionalFeaturesCaption);
    case Section::KeyAssignment:
        return workspace.loadText(TextId::KeyAssignmentCaption);
    case Section::UserTones:
        return workspace.loadText(TextId::NonstandardTone);
    case Section::StoredBytes:
        break;
    }
    return workspace.loadText(TextId::StoredBytesSection);
}

Comparison compare(const Workspace &before, const Workspace &after)
{
    Comparison result;
    // Must keep the order of the Section enum: changes are filed by enum value but read back by
    // position in this array.
    constexpr std::array sections {Section::OptionalFeatures, Section::KeyAssignment,
        Section::UserTones, Section::StoredBytes};
    std::array<QList<ImageDiffer::Change>, sections.size()> bySection;
    for (const ImageDiffer::Change &change : ImageDiffer::changes(before, after)) {
        if (change.channel > 0) {
            // The differ lists a channel's changes together, channels in address order.
            if (result.channels.isEmpty() || result.channels.last().channel != change.channel)
                result.channels.append({change.channel, change.record, {}});
            result.channels.last().changes.append(change);
            continue;
        }
        bySection[static_cast<std::size_t>(sectionOf(change))].append(change);
    }
    // Has to come after the grouping, which looks only at the last entry and so needs a channel's
    // changes side by side.
    std::sort(result.channels.begin(), result.channels.end(),
        [](const ChannelDifference &a, const ChannelDifference &b) {
            return a.channel < b.channel;
        });
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (!bySection[i].isEmpty())
            result.sections.append({sections[i], sectionTitle(before, sections[i]), bySection[i]});
    }
    return result;
}

QString changeInGroup(const ImageDiffer::Change &change)
{
    // The group's heading already names the channel, so the field alone is enough there.
    const QString name = change.channel > 0 ? change.field : ImageDiffer::changeName(change);
    return name + u' ' + change.before + u" -> "_qs + change.after;
}

QStringList lines(const Workspace &workspace, const Comparison &comparison)
{
    const auto line = [&](const QString &group, const QList<ImageDiffer::Change> &changes) {
        QStringList parts;
        for (const ImageDiffer::Change &change : changes)
            parts.append(changeInGroup(change));
        // Both texts go into one arg() call, so a "%2" inside a group name is not taken for a
        // placeholder.
        return workspace.loadText(TextId::ChannelChangesLine).arg(group, parts.join(u", "_qs));
    };
    QStringList result;
    for (const ChannelDifference &channel : comparison.channels)
        result.append(line(channel.name, channel.changes));
    for (const SectionDifference &section : comparison.sections)
        result.append(line(section.title, section.changes));
    return result;
}

} // namespace RadioComparison
