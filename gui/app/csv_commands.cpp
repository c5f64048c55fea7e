/*
 * Moves the channel list between the workspace and CSV files. An import is opened as a
 * ChannelImport, which the preview dialog then takes over; an export is built in memory and put in
 * place as a whole. A failure is reported in a message box and ends the command there.
 */
#include "gui/app/csv_commands.h"

#include "gui/channels/import_preview_dialog.h"
#include "gui/widgets/export_file_name.h"
#include "gui/widgets/ui_services.h"
#include "model/edits/workspace.h"
#include "model/formats/channel_csv.h"
#include "model/formats/channel_import.h"
#include "model/formats/file_identity.h"
#include "model/formats/file_replacement.h"
#include "model/texts/app_window_text_ids.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"

#include <QFile>
#include <QWidget>

CsvCommands::CsvCommands(Workspace &workspace, UiServices &ui, QWidget *window)
    : QObject(window)
    , m_workspace(workspace)
    , m_ui(ui)
    , m_window(window)
{
}

void CsvCommands::importCsv(int currentChannel)
{
    const QString path = m_ui.openFileName(m_window, m_workspace.loadText(TextId::CsvFilesFilter));
    if (!path.isEmpty())
        importFile(path, currentChannel);
}

void CsvCommands::importFile(const QString &path, int currentChannel)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_ui.inform(m_window, UiServices::Icon::Warning, file.errorString());
        return;
    }
    auto import = ChannelImport::open(m_workspace, file);
    if (!import) {
        m_ui.inform(m_window, UiServices::Icon::Warning,
            m_workspace.loadText(TextId::CsvFileRefused).arg(import.error()),
            TextId::CsvFileRefused);
        return;
    }
    // The opened import moves into the dialog, so `import` must not be used after this. What
    // becomes of the rows is decided in the dialog; its result is not looked at here.
    ImportPreviewDialog preview(
        m_workspace, std::move(import).value(), path, currentChannel, m_window);
    m_ui.run(preview);
}

// A name typed without an extension gets ".csv".
void CsvCommands::exportCsv()
{
    const QString path = exportFileName(m_ui, m_window,
        m_workspace.loadText(TextId::CsvFilesFilter), m_workspace.state().fileName, u".csv"_qs);
    if (path.isEmpty())
        return;
    // The open data file may not be the target, as the CSV text would take the place of its image.
    // Tested before anything is built or written, so a refusal leaves the file alone.
    if (isSameFile(path, m_workspace.state().fileName)) {
        m_ui.inform(m_window, UiServices::Icon::Warning,
            m_workspace.loadText(TextId::CsvWouldReplaceDataFile).arg(OutsideText::name(path)),
            TextId::CsvWouldReplaceDataFile);
        return;
    }
    // Filled in by exportChannels() for the closing message.
    int count = 0;
    const QByteArray csv = ChannelCsv::exportChannels(m_workspace, &count);
    // Through a temporary file beside it: a failed export leaves an old CSV as it was.
    if (const Result<void> saved = replaceFile(path, csv, m_workspace.state().language); !saved) {
        m_ui.inform(m_window, UiServices::Icon::Warning, saved.error());
        return;
    }
    m_ui.inform(m_window, UiServices::Icon::Information,
        m_workspace.loadText(TextId::CsvExported).arg(count), TextId::CsvExported);
}
