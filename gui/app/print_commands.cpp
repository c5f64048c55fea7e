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
#include <QPrinter>
#include <QWidget>

PrintCommands::PrintCommands(Workspace &workspace, UiServices &ui, QWidget *window)
    : QObject(window)
    , m_workspace(workspace)
    , m_ui(ui)
    , m_window(window)
{
}

void PrintCommands::setUp(QPrinter &printer) const
{
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QFileInfo(m_workspace.state().fileName).fileName());
}

void PrintCommands::print()
{
    QPrinter printer;
    setUp(printer);
    if (m_ui.choosePrinter(m_window, printer))
        ChannelReport(m_workspace).render(printer);
}

void PrintCommands::preview()
{
    QPrinter printer;
    setUp(printer);
    const ChannelReport report(m_workspace);
    m_ui.previewPrint(m_window, printer,
        m_workspace.loadText(TextId::MenuPrintPreview).remove(u'&'),
        [&report](QPrinter &target) { report.render(target); });
}

// A name typed without an extension gets ".pdf"; a written file is confirmed with its path.
bool PrintCommands::exportPdf()
{
    const QString path
        = exportFileName(m_ui, m_window, PdfFilter, m_workspace.state().fileName, u".pdf"_qs);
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
