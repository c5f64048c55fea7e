#pragma once

#include "print/print_dialogs.h"

#include <QObject>

class QWidget;
class UiServices;
class Workspace;

// Print, Print Preview and Export PDF of the channel list. The dispatcher has committed the
// channel grid before any of these runs, so the report shows what is stored.
class PrintCommands : public QObject
{
    Q_OBJECT

public:
    static inline const QString PdfFilter = QStringLiteral("PDF (*.pdf)");

    PrintCommands(Workspace &workspace, UiServices &ui, QWidget *window);

    // The system's print dialog, then the report on the printer chosen (its dialogs come from
    // the print module, loaded here the first time).
    void print();
    void preview();
    // True when the PDF was written.
    bool exportPdf();

private:
    // The channel list, laid out when the printer asks for it.
    PrintJob job() const;
    // Says that printing cannot be had, and why.
    void tellUnavailable(const ProgramModule::Missing &missing) const;

    Workspace &m_workspace;
    UiServices &m_ui;
    QWidget *m_window;
};
