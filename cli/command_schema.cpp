/*
 * Writes out the JSON Schema of the radio text. It needs no data file: the schema is made from a
 * fresh workspace and goes to standard output unless a file is named.
 */
#include "cli/command_schema.h"

#include "cli/cli_support.h"
#include "model/edits/workspace.h"
#include "model/formats/file_replacement.h"
#include "model/formats/radio_text_schema.h"

#include <QTextStream>

int CommandSchema::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output({u"o"_qs, u"output"_qs}, u"the file to write"_qs, u"OUT"_qs);
    parser.addOption(output);
    if (const auto ended = CliSupport::parse(parser, arguments, *this, out, err))
        return *ended;
    // A file name without -o is refused, not taken as the output.
    if (!parser.positionalArguments().isEmpty())
        return CliSupport::usageError(*this, err);
    const QByteArray schema = RadioText::schema(Workspace());
    // A missing -o and "-o -" become the same value, so one test below covers both.
    const QString path = parser.isSet(output) ? parser.value(output) : CliSupport::StandardStream;
    if (path == CliSupport::StandardStream)
        return CliSupport::writeStandardOutput(schema, out, err) ? Success : Failed;
    if (const Result<void> saved = replaceFile(path, schema); !saved) {
        err << path << u": "_qs << saved.error() << u'\n';
        return Failed;
    }
    return Success;
}
