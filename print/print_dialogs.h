#pragma once

#include "model/common/program_module.h"
#include "model/common/result.h"

#include <QPageLayout>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

// A document to print: its name for the print queue, its orientation, and how it lays itself
// out on the pages of the printer chosen.
struct PrintJob
{
    QString documentName;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    std::function<void(QPagedPaintDevice &)> paint;
};

// The system's print dialog and print preview. They come with Qt Print Support, which sits in
// a module of its own (modules/print), loaded when the user first prints or previews, so that
// a start that never prints does not load it. The interface is all the module shares with
// the program: it holds no state of the program.
class PrintDialogs
{
public:
    // The module, or why it cannot be loaded.
    static Result<const PrintDialogs *, ProgramModule::Missing> load();

    // The print dialog, then the job on the printer chosen; false when the user cancels.
    virtual bool print(QWidget *parent, const PrintJob &job) const = 0;
    // A preview of the job titled `title` (named printPreview, nine tenths of the parent's
    // window), until the user closes it.
    virtual void preview(QWidget *parent, const QString &title, const PrintJob &job) const = 0;

protected:
    ~PrintDialogs() = default;
};

// The module's file and its one entry point, resolved by name.
inline constexpr char PrintDialogsModuleFile[] = "zr47-print.so";
inline constexpr char PrintDialogsEntry[] = "zr47PrintDialogs";
using PrintDialogsEntryFunction = const PrintDialogs *(*)();
