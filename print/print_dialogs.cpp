/*
 * Resolves the print module's entry point by name and calls it, or passes on why loading failed.
 */
#include "print/print_dialogs.h"

Result<const PrintDialogs *, ProgramModule::Missing> PrintDialogs::load()
{
    const auto entry
        = ProgramModule::entry(QLatin1String(PrintDialogsModuleFile), PrintDialogsEntry);
    if (!entry)
        return Failure {entry.error()};
    return reinterpret_cast<PrintDialogsEntryFunction>(entry.value())();
}
