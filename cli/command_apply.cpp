/*
 * Builds a data file by reading a text over a base image. The base goes into a workspace as its
 * clean starting image, the text is read against that workspace, and the image this yields is
 * stored as an edit and saved. Each failure returns before the save is reached or comes from the
 * save itself, so a refused text leaves the output untouched.
 */
#include "cli/command_apply.h"

#include "cli/cli_support.h"
#include "model/formats/radio_text.h"
#include "model/settings/settings_edits.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"

#include <QTextStream>

int CommandApply::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output({u"o"_qs, u"output"_qs}, u"data file to write"_qs, u"OUT"_qs);
    const QCommandLineOption onto(u"onto"_qs, u"the data file to start from"_qs, u"BASE"_qs);
    const QCommandLineOption lang = CliSupport::languageOption(arguments);
    parser.addOptions({output, onto, lang});
    if (const auto ended = CliSupport::parse(parser, arguments, *this, out, err))
        return *ended;
    const std::optional<int> language = CliSupport::languageOf(parser, lang, err);
    if (!language)
        return UsageError;
    const QString textName = parser.positionalArguments().value(0);
    // The text and the base are checked together because either may name standard input, which can
    // be read only once.
    if (parser.positionalArguments().size() != 1 || !parser.isSet(output)
        || !CliSupport::readsStandardInputOnce({textName, parser.value(onto)}))
        return CliSupport::usageError(*this, err);
    // The default image is used only when --onto is absent. A BASE that cannot be loaded ends the
    // command instead of falling back to it.
    const std::optional<MemoryImage> base
        = parser.isSet(onto) ? CliSupport::loadImage(parser.value(onto), err) : defaultImage();
    if (!base)
        return Failed;
    const std::optional<QByteArray> text = CliSupport::readInput(textName, err);
    if (!text)
        return Failed;
    Workspace workspace;
    workspace.setLanguage(*language);
    // The base must be in place before the text is read, since the reader works against this
    // workspace.
    workspace.replaceImage(*base, Workspace::Replacement::Clean);
    const auto place = [&](const RadioText::Problem &problem) -> QTextStream & {
        return err << OutsideText::name(textName) << u':' << problem.line << u':' << problem.column
                   << u": "_qs << problem.message << u'\n';
    };
    QList<RadioText::Problem> storedOtherwise;
    const auto applied = RadioText::read(*text, workspace, &storedOtherwise);
    if (!applied) {
        place(applied.error());
        return UsageError;
    }
    SettingsEdits(workspace).storeImage(applied.value(), InterfaceText(TextId::ImportTextStep));
    if (!CliSupport::saveWorkspace(parser.value(output), workspace, out, err))
        return Failed;
    // Saved as the rules store it; an export of it would not give back the text.
    for (const RadioText::Problem &note : std::as_const(storedOtherwise))
        place(note);
    // Incomplete does not mean that no file was written: the save has succeeded, but some values
    // were stored differently from the text.
    return storedOtherwise.isEmpty() ? Success : Incomplete;
}
