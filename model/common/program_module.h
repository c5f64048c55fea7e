#pragma once

#include "model/common/result.h"

#include <QString>
#include <QStringList>

class TextTable;

// The parts of the program that bring a large library with them (the YAML reader, the serial
// ports, printing) sit in modules of their own, loaded when first used, so that a start that
// never uses them does not load those libraries. A module is looked up in the folder that
// ZR47_MODULE_DIR names when it is set (the tests' build folder), then beside the program (the
// build folder), then where the package installs modules. A module stays loaded once loaded.
namespace ProgramModule {

// Why a module gives no entry: the file looked for (the installed one when none was found) and
// the system's reason, empty when no such file is there.
struct Missing
{
    QString path;
    QString reason;

    // "The program's part /usr/lib/.../zr47-yaml.so is missing." in `language`.
    QString describe(const TextTable &texts, int language) const;
};

// The function `symbol` of the module file `fileName` ("zr47-yaml.so").
Result<QFunctionPointer, Missing> entry(const QString &fileName, const char *symbol);

// The folders looked in, in order.
QStringList folders();

} // namespace ProgramModule
