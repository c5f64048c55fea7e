/*
 * Prints the memory image of a data file as a hex listing, one line for each row of
 * MemoryImage::Columns bytes, led by the row's address.
 */
#include "cli/command_dump.h"

#include "cli/cli_support.h"

#include <QTextStream>

int CommandDump::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const CliSupport::OpenedFile opened = CliSupport::openFile(parser, arguments, *this, out, err);
    if (!opened.workspace)
        return opened.exitCode;
    const MemoryImage &image = opened.workspace->image();
    for (int row = 0; row < MemoryImage::Rows; ++row) {
        const QByteArray bytes = image.read(row * MemoryImage::Columns, MemoryImage::Columns);
        // The address is the offset of the row's first byte, padded to three hex digits: row 31
        // starts at 31 * 16 = 496, printed as 1F0.
        out << QString::number(row * MemoryImage::Columns, 16).rightJustified(3, u'0').toUpper()
            << u": "_qs << QString::fromLatin1(bytes.toHex(' ').toUpper()) << u'\n';
    }
    return Success;
}
