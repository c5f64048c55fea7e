#pragma once

#include "cli/command_print.h"

// zr47ctl's print command: runs zr47ctl-print with the same arguments, on the same standard
// streams, and exits as it does. The program lies beside zr47ctl in the build folder, and in
// the package's program folder (ZR47_PRINT_PROGRAM_DIR) once installed.
class PrintHandOff final : public PrintCommandText
{
public:
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;

    // Where zr47ctl-print is; empty when it is in neither place.
    static QString programPath();
};
