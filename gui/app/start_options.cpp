#include "gui/app/start_options.h"

#include "model/common/build_info.h"

#include <QCommandLineParser>

namespace {

const QString LanguageOption = QStringLiteral("lang");

StartOptions usageError(const QString &text, bool unknownOptions = false)
{
    StartOptions options;
    options.outcome = StartOptions::Outcome::UsageError;
    options.text = u"zr47: "_qs + text + u"\nTry 'zr47 --help'."_qs;
    options.unknownOptions = unknownOptions;
    return options;
}

StartOptions answer(const QString &text)
{
    StartOptions options;
    options.outcome = StartOptions::Outcome::Answer;
    options.text = text;
    return options;
}

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(u"Programs the ZR47 handheld radio over a serial cable: "
                                     u"read its memory, edit channels and settings, keep "
                                     u"copies in .dat data files and write them back."_qs);
    parser.addPositionalArgument(
        u"file"_qs, u"A .dat data file to open at start."_qs, u"[file]"_qs);
    parser.addOptions({
        {LanguageOption,
            u"The interface language of this run, en or zh; the language saved in the "
            u"settings stays as it is."_qs,
            u"en|zh"_qs},
        {{u"h"_qs, u"help"_qs}, u"Print this help and exit."_qs},
        {{u"v"_qs, u"version"_qs}, u"Print the version and exit."_qs},
    });
}

} // namespace

StartOptions StartOptions::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments))
        return usageError(parser.errorText(), !parser.unknownOptionNames().isEmpty());
    if (parser.isSet(u"help"_qs)) {
        // The toolkit names the program by its path, or not at all before the application
        // object exists; the usage line names it as a person types it.
        QString help = parser.helpText();
        help.replace(0, help.indexOf(u'\n'), u"Usage: zr47 [options] [file]"_qs);
        return answer(help);
    }
    if (parser.isSet(u"version"_qs))
        return answer(u"zr47 "_qs + ProgramVersion + u'\n');
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(u"only one data file can be opened at start"_qs);

    StartOptions options;
    options.file = files.value(0);
    if (parser.isSet(LanguageOption)) {
        const QString language = parser.value(LanguageOption);
        if (language != u"en" && language != u"zh")
            return usageError(u"--lang takes en or zh, not \""_qs + language + u'"');
        options.language = language == u"zh" ? 1 : 0;
    }
    return options;
}
