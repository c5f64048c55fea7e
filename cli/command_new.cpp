/*
 * Writes a fresh data file from the default image, or from the default image of a given model. No
 * input file is involved, so run() parses the arguments directly instead of opening a workspace.
 */
#include "cli/command_new.h"

#include "cli/cli_support.h"
#include "model/image/radio_model.h"

#include <QTextStream>

int CommandNew::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output({u"o"_qs, u"output"_qs}, u"data file to write"_qs, u"FILE"_qs);
    const QCommandLineOption model(u"model"_qs, u"model number 0..12"_qs, u"N"_qs);
    parser.addOptions({output, model});
    if (const auto ended = CliSupport::parse(parser, arguments, *this, out, err))
        return *ended;
    if (!parser.isSet(output) || !parser.positionalArguments().isEmpty())
        return CliSupport::usageError(*this, err);
    // -1 means that no model was asked for, since 0 is a valid model number.
    int number = -1;
    if (parser.isSet(model)) {
        bool ok = false;
        number = parser.value(model).toInt(&ok);
        // ok must be tested as well as the range: toInt() returns 0 for a text such as "x", which
        // would otherwise pass as model 0.
        if (!ok || number < 0 || number >= RadioModel::Count) {
            err << u"--model must be a number from 0 to 12\n"_qs;
            return UsageError;
        }
    }
    const MemoryImage image = number < 0 ? defaultImage() : RadioModel::defaultImageFor(number);
    return CliSupport::saveImage(parser.value(output), image, out, err) ? Success : Failed;
}
