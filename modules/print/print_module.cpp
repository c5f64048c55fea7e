// The print module: Qt Print Support's printer, print dialog and preview behind
// print/print_dialogs.h. The program loads it when the user first prints or previews.

#include "print/print_dialogs.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>
#include <QtGlobal>

namespace {

// Shows the print dialog or the preview for a print job through one exported object that holds no
// state. Each call makes its own printer, which gets the job's orientation and document name
// before the dialog opens, and job.paint then draws the pages on it.
void setUp(QPrinter &printer, const PrintJob &job)
{
    printer.setPageOrientation(job.orientation);
    printer.setDocName(job.documentName);
}

class QtPrintDialogs final : public PrintDialogs
{
public:
    bool print(QWidget *parent, const PrintJob &job) const override
    {
        QPrinter printer;
        setUp(printer, job);
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        job.paint(printer);
        return true;
    }

    void preview(QWidget *parent, const QString &title, const PrintJob &job) const override
    {
        QPrinter printer;
        setUp(printer, job);
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("printPreview"));
        dialog.setWindowTitle(title);
        // The preview asks for the pages again when the page setup changes, so job.paint can run
        // several times. Holding the job by reference works because exec() returns after the
        // dialog has closed.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
            [&job](QPrinter *target) { job.paint(*target); });
        // Nine tenths of the parent's top-level window: 1000 by 700 gives 900 by 630.
        if (parent)
            dialog.resize(parent->window()->size() * 9 / 10);
        dialog.exec();
    }
};

} // namespace

extern "C" Q_DECL_EXPORT const PrintDialogs *zr47PrintDialogs()
{
    static const QtPrintDialogs dialogs;
    return &dialogs;
}
