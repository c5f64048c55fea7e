#include "cli/command_apply.h"

#include "cli/cli_support.h"
#include "model/formats/radio_text.h"

#include <QFile>
#include <QTextStream>

int CommandApply::run(const QStringList &arguments, QTextStream &, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output({u"o"_qs, u"output"_qs}, u"data file to write"_qs, u"OUT"_qs);
    const QCommandLineOption onto(u"onto"_qs, u"the data file to start from"_qs, u"BASE"_qs);
    const QCommandLineOption lang(u"lang"_qs, u"en or zh"_qs, u"LANG"_qs, u"en"_qs);
    parser.addOptions({output, onto, lang});
    if (!CliSupport::parse(parser, arguments, synopsis(), err))
        return UsageError;
    const QString language = parser.value(lang);
    if (parser.positionalArguments().size() != 1 || !parser.isSet(output)
        || (language != u"en" && language != u"zh"))
        return CliSupport::usageError(synopsis(), err);
    const std::optional<MemoryImage> base
        = parser.isSet(onto) ? CliSupport::loadImage(parser.value(onto), err) : defaultImage();
    if (!base)
        return Failed;
    QFile file(parser.positionalArguments().first());
    if (!file.open(QIODevice::ReadOnly)) {
        err << file.fileName() << u": "_qs << file.errorString() << u'\n';
        return Failed;
    }
    Workspace workspace;
    workspace.setLanguage(language == u"zh" ? 1 : 0);
    workspace.replaceImage(*base, Workspace::Replacement::Clean);
    const auto applied = RadioText::read(file.readAll(), workspace);
    if (!applied) {
        const RadioText::Problem &problem = applied.error();
        err << file.fileName() << u':' << problem.line << u':' << problem.column << u": "_qs
            << problem.message << u'\n';
        return UsageError;
    }
    return CliSupport::saveImage(parser.value(output), applied.value(), err) ? Success : Failed;
}
