/*
 * Draws the channel list with ChannelReport for paper, preview or PDF. Printing and preview hand a
 * PrintJob to UiServices and, when that returns an error, tell the user what is missing; the PDF
 * export needs no such job and writes its file directly.
 */
#include "gui/app/print_commands.h"

#include "gui/widgets/export_file_name.h"
#include "gui/widgets/message_text.h"
#include "model/edits/workspace.h"
#include "model/texts/app_window_text_ids.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"
#include "print/channel_report.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

PrintCommands::PrintCommands(Workspace &workspace, UiServices &ui, QWidget *window)
    : QObject(window)
    , m_workspace(workspace)
    , m_ui(ui)
    , m_window(window)
{
}

PrintJob PrintCommands::job() const
{
    // Only the file's own name goes into the job: "/home/user/radio.dat" gives "radio.dat". The
    // function captures this and builds the report when it is called, so the job must not outlive
    // this object.
    return {QFileInfo(m_workspace.state().fileName).fileName(), QPageLayout::Landscape,
        [this](QPagedPaintDevice &device) {
            ChannelReport(m_workspace).render(device);
        }};
}

void PrintCommands::tellUnavailable(const ProgramModule::Missing &missing) const
{
    m_ui.inform(m_window, UiServices::Icon::Warning,
        missing.describe(m_workspace.texts(), m_workspace.state().language));
}

void PrintCommands::print()
{
    if (const auto printed = m_ui.print(m_window, job()); !printed)
        tellUnavailable(printed.error());
}

void PrintCommands::preview()
{
    // The title is the menu caption, whose '&' marks the keyboard letter and would show up in a
    // window title.
    const auto shown = m_ui.previewPrint(
        m_window, m_workspace.loadText(TextId::MenuPrintPreview).remove(u'&'), job());
    if (!shown)
        tellUnavailable(shown.error());
}

// A name typed without an extension gets ".pdf"; a written file is confirmed with its path.
bool PrintCommands::exportPdf()
{
    const QString path
        = exportFileName(m_ui, m_window, PdfFilter, m_workspace.state().fileName, u".pdf"_qs);
    // Without a path nothing is written and no message appears, yet the result is false, just as
    // after a failed write.
    if (path.isEmpty())
        return false;
    if (ChannelReport(m_workspace).writePdf(path)) {
        UiServices::Message written = textMessage(m_workspace, TextId::PdfWritten,
            UiServices::ProgramTitle, UiServices::Icon::Information);
        written.text = written.text.arg(OutsideText::name(QDir::toNativeSeparators(path)));
        m_ui.show(m_window, written);
        return true;
    }
    m_ui.show(m_window,
        textMessage(m_workspace, TextId::PdfNotWritten, UiServices::ProgramTitle,
            UiServices::Icon::Warning));
    return false;
}
