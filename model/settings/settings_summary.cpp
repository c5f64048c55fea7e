/*
 * Builds the rows of the printed settings by walking the lines of the settings script once and
 * filing each under one of five fixed sections. sectionOf() picks the section from the key alone
 * and its result is used as an index, so the numbers it returns and the order of the list in
 * sections() must change together. Rows keep the order in which the script gives them.
 */
#include "model/settings/settings_summary.h"

#include "model/edits/workspace.h"
#include "model/settings/settings_captions.h"
#include "model/settings/settings_script.h"
#include "model/texts/text_ids.h"

namespace {

const QString Masked = u"******"_qs;

// The section a script key belongs to: its dialog or, for a VFO value, its frame.
int sectionOf(const QString &key)
{
    if (key.startsWith(u"vfo-a."))
        return 1;
    if (key.startsWith(u"vfo-b."))
        return 2;
    if (key.startsWith(u"key-p"))
        return 3;
    if (key == u"user-tones" || key.startsWith(u"qt") || key.startsWith(u"dt"))
        return 4;
    // Every key that matches no prefix above lands among the optional features.
    return 0;
}

QString shownValue(const Workspace &workspace, const QString &key, const QString &value)
{
    // An empty password stays empty, so the print still tells whether one is set.
    if (key == u"password")
        return value.isEmpty() ? value : Masked;
    return SettingsCaptions::shownValue(value, workspace.texts(), workspace.state().language);
}

} // namespace

QList<SettingsSummary::Section> SettingsSummary::sections(const Workspace &workspace)
{
    QList<Section> sections = {
        {workspace.loadText(TextId::OptionalFeaturesCaption), {}},
        {SettingsCaptions::vfoTitle(0), {}},
        {SettingsCaptions::vfoTitle(1), {}},
        {workspace.loadText(TextId::KeyAssignmentCaption), {}},
        {workspace.loadText(TextId::NonstandardTone), {}},
    };
    const int language = workspace.state().language;
    for (const auto &[key, value] : SettingsScript(workspace).lines()) {
        if (value.isEmpty() && sectionOf(key) == 4)
            continue; // an empty user tone slot
        sections[sectionOf(key)].rows.append(
            {SettingsCaptions::caption(key, workspace.texts(), language),
                shownValue(workspace, key, value)});
    }
    return sections;
}
