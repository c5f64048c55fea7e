/*
 * Turns the command line into a StartOptions value without printing or exiting. Arguments first
 * lose the toolkit's own options, then go through QCommandLineParser, and the outcome is a usage
 * error, an answer to print, or a file and language to start with. The caller has to look at the
 * outcome before it uses the rest.
 */
#include "gui/app/start_options.h"

#include "model/common/build_info.h"
#include "model/texts/text_table.h"

#include <QCommandLineParser>

namespace {

const QString LanguageOption = QStringLiteral("lang");

// The options QGuiApplication and QApplication take out of the command line themselves, with
// one dash or two; those in the first list take a value (as the next argument or after "=").
const QStringList ToolkitOptionsWithValue = {u"platform"_qs, u"platformpluginpath"_qs,
    u"platformtheme"_qs, u"plugin"_qs, u"qwindowgeometry"_qs, u"qwindowicon"_qs, u"qwindowtitle"_qs,
    u"session"_qs, u"style"_qs, u"stylesheet"_qs, u"display"_qs, u"geometry"_qs, u"title"_qs,
    u"name"_qs, u"visual"_qs, u"ncols"_qs, u"cmap"_qs, u"qmljsdebugger"_qs};
const QStringList ToolkitFlags
    = {u"reverse"_qs, u"widgetcount"_qs, u"nograb"_qs, u"dograb"_qs, u"sync"_qs};

StartOptions usageError(const QString &text)
{
    StartOptions options;
    options.outcome = StartOptions::Outcome::UsageError;
    options.text = u"zr47: "_qs + text + u"\nTry 'zr47 --help'."_qs;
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
            u"The interface language of this run: "_qs + TextTable().languageList()
                + u"; the language saved in the settings stays as it is."_qs,
            u"CODE"_qs},
        {{u"h"_qs, u"help"_qs}, u"Print this help and exit."_qs},
        {{u"v"_qs, u"version"_qs}, u"Print the version and exit."_qs},
    });
}

} // namespace

// Drops the toolkit's options, which the parser would otherwise report as unknown. "-style fusion
// radio.dat" leaves only "radio.dat", as the value goes with its option; "--style=fusion" is a
// single argument and takes nothing after it.
QStringList StartOptions::withoutToolkitOptions(const QStringList &arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Argument 0 is the program's name, which the parser expects and skips. A bare "--" is
        // kept because it tells the parser that the options end there.
        if (i == 0 || !argument.startsWith(u'-') || argument == u"--") {
            kept.append(argument);
            continue;
        }
        QString name = argument.mid(argument.startsWith(u"--") ? 2 : 1);
        const bool valueAttached = name.contains(u'=');
        // Cuts an attached value off before the lookup: "platform=offscreen" becomes "platform".
        name = name.section(u'=', 0, 0);
        if (ToolkitOptionsWithValue.contains(name)) {
            if (!valueAttached)
                ++i; // its value
        } else if (!ToolkitFlags.contains(name)) {
            kept.append(argument);
        }
    }
    return kept;
}

StartOptions StartOptions::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    // Unlike process(), parse() neither prints nor ends the program on an error, so the message
    // can be returned. An unknown option is reported even if --help is also given.
    if (!parser.parse(withoutToolkitOptions(arguments)))
        return usageError(parser.errorText());
    if (parser.isSet(u"help"_qs)) {
        // The toolkit names the program by its path, or not at all before the application
        // object exists; the usage line names it as a person types it.
        QString help = parser.helpText();
        // Replaces everything before the first line break, which is the parser's own usage line,
        // and keeps the rest of the help.
        help.replace(0, help.indexOf(u'\n'), u"Usage: zr47 [options] [file]"_qs);
        return answer(help);
    }
    if (parser.isSet(u"version"_qs))
        return answer(u"zr47 "_qs + ProgramVersion + u'\n');
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(u"only one data file can be opened at start"_qs);

    StartOptions options;
    // Yields an empty string when no file was named.
    options.file = files.value(0);
    if (parser.isSet(LanguageOption)) {
        const QString code = parser.value(LanguageOption);
        options.language = TextTable().languageCoded(code);
        // An unknown code is refused with the list of valid ones instead of falling back to
        // another language. Without --lang, options.language stays at its default.
        if (!options.language)
            return usageError(u"--lang takes "_qs + TextTable().languageCodes().join(u", "_qs)
                + u", not \""_qs + code + u'"');
    }
    return options;
}
