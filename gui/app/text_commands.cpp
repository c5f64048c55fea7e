/*
 * Moves the whole radio image between the workspace and a text file, talking to the user through
 * UiServices. Import is a chain of early returns: choose a path, read the bytes, parse them into a
 * candidate image, compare it with the workspace, ask, and store. Storing comes last, so leaving
 * at an earlier step stores nothing. Export makes the whole text first and only then touches the
 * chosen file.
 */
#include "gui/app/text_commands.h"

#include "gui/widgets/export_file_name.h"
#include "gui/widgets/ui_services.h"
#include "model/edits/workspace.h"
#include "model/formats/file_replacement.h"
#include "model/formats/radio_text.h"
#include "model/link/image_differ.h"
#include "model/settings/settings_edits.h"
#include "model/texts/app_window_text_ids.h"
#include "model/texts/text_ids.h"

#include <QFile>
#include <QWidget>

// The window is both the QObject parent, which deletes this object with it, and the parent of the
// dialogs. The workspace and the services are held by reference and must outlive this object.
TextCommands::TextCommands(Workspace &workspace, UiServices &ui, QWidget *window)
    : QObject(window)
    , m_workspace(workspace)
    , m_ui(ui)
    , m_window(window)
{
}

void TextCommands::importText()
{
    const QString path = m_ui.openFileName(m_window, m_workspace.loadText(TextId::TextFilesFilter));
    if (path.isEmpty())
        return;
    QFile file(path);
    // Opened without the Text flag, so the parser gets the bytes with their line endings
    // untouched.
    if (!file.open(QIODevice::ReadOnly)) {
        m_ui.inform(m_window, UiServices::Icon::Warning, file.errorString());
        return;
    }
    // Filled beside a successful read: these notes do not refuse the text, they are only shown in
    // the preview.
    QList<RadioText::Problem> storedOtherwise;
    const auto read = RadioText::read(file.readAll(), m_workspace, &storedOtherwise);
    if (!read) {
        m_ui.inform(m_window, UiServices::Icon::Warning,
            m_workspace.loadText(TextId::TextNotImported).arg(read.error().describe(m_workspace)),
            TextId::TextNotImported);
        return;
    }
    // The values the text changes; bytes the stores rewrite beside them are not the user's.
    const QStringList changes = ImageDiffer::valueLines(m_workspace, read.value());
    // Stopping here spares the user a question about nothing and keeps storeImage from being
    // called for it.
    if (changes.isEmpty()) {
        m_ui.inform(m_window, UiServices::Icon::Information,
            m_workspace.loadText(TextId::TextImportChangesNothing),
            TextId::TextImportChangesNothing);
        return;
    }
    UiServices::Message preview;
    preview.title = m_workspace.loadText(TextId::ImportTextStep);
    preview.text = m_workspace.loadText(TextId::TextImportChanges);
    preview.textId = TextId::TextImportChanges;
    preview.list = changes;
    // The values the rules store otherwise than the text says come first, each at its line.
    QStringList otherwise;
    for (const RadioText::Problem &note : std::as_const(storedOtherwise))
        otherwise.append(note.describe(m_workspace));
    if (!otherwise.isEmpty()) {
        preview.informativeText
            = m_workspace.loadText(TextId::TextStoredOtherwise) + u'\n' + otherwise.join(u'\n');
    }
    preview.icon = UiServices::Icon::Question;
    preview.buttons = UiServices::Ok | UiServices::Cancel;
    preview.defaultButton = UiServices::Ok;
    // Only Ok goes on; any other answer drops the candidate image.
    if (m_ui.show(m_window, preview) != UiServices::Ok)
        return;
    // The step bears the same text id as the title of the preview.
    SettingsEdits(m_workspace).storeImage(read.value(), InterfaceText(TextId::ImportTextStep));
}

// A name typed without an extension gets ".yaml".
void TextCommands::exportText()
{
    const QString path = exportFileName(m_ui, m_window,
        m_workspace.loadText(TextId::TextFilesFilter), m_workspace.state().fileName, u".yaml"_qs);
    if (path.isEmpty())
        return;
    // Checked before the file is replaced, so a text that cannot be made never reaches the chosen
    // path.
    const auto text = RadioText::write(m_workspace);
    if (!text) {
        m_ui.inform(m_window, UiServices::Icon::Warning, text.error());
        return;
    }
    // Through a temporary file beside it: a failed export leaves an old text as it was.
    if (const Result<void> saved = replaceFile(path, text.value(), m_workspace.state().language);
        !saved) {
        m_ui.inform(m_window, UiServices::Icon::Warning, saved.error());
        return;
    }
    m_ui.inform(m_window, UiServices::Icon::Information, m_workspace.loadText(TextId::TextExported),
        TextId::TextExported);
}
