#include "model/formats/radio_text.h"

#include "model/common/build_info.h"
#include "model/common/program_module.h"
#include "model/edits/workspace.h"
#include "model/formats/radio_text_channels.h"
#include "model/formats/radio_text_settings.h"
#include "model/formats/radio_text_yaml.h"
#include "model/image/radio_model.h"
#include "model/texts/format_text_ids.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"

#include <QHash>
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace RadioText {
namespace {

using RadioTextYaml::Event;
using RadioTextYaml::problemAt;
using RadioTextYaml::text;
using RadioTextYaml::utf8;

const QString ModelKey = u"model"_qs;
const QString FormatKey = u"format"_qs;

// The model of a text: a model number 0..15 (the model byte's four bits; 13..15 count as UHF
// and 15 is what the default image holds), recorded only when it differs from the base's, so
// that a base with odd model bits keeps them.
std::optional<Problem> readModel(
    const Workspace &base, const YamlNode &key, const YamlNode &value, MemoryImage &image)
{
    if (!value.isScalar())
        return problemAt(value, base.loadText(TextId::TextNotAValue).arg(ModelKey), key);
    bool number = false;
    const int model = text(value).toInt(&number);
    if (number && model == RadioModel::modelBits(base.image()))
        return std::nullopt;
    if (!number || model < 0 || model > 0x0F)
        return problemAt(value,
            base.loadText(TextId::TextNotAModel).arg(ModelKey, OutsideText::field(text(value))));
    RadioModel::record(image, model);
    return std::nullopt;
}

// The format number of a text: a text without one is of format 1, the first; a newer one is
// refused whole, as its keys may mean what this program cannot tell.
std::optional<Problem> readFormat(const Workspace &base, const YamlNode &value)
{
    bool number = false;
    const int format = value.isScalar() ? text(value).toInt(&number) : 0;
    if (!number || format < 1)
        return problemAt(value,
            base.loadText(TextId::TextNotAFormat).arg(FormatKey, OutsideText::field(text(value))));
    if (format > Format)
        return problemAt(value,
            base.loadText(TextId::TextNewerFormat)
                .arg(FormatKey, QString::number(format), QString::number(Format)));
    return std::nullopt;
}

// YAML indents with spaces only; the parser's own word for a tab is a bare "illegal map
// value" somewhere after it. The first line up to `line` indented with a tab is told instead.
std::optional<Problem> tabIndentation(const Workspace &base, const QByteArray &text, int line)
{
    const QList<QByteArray> lines = text.split('\n');
    for (int at = 0; at < qMin(line, int(lines.size())); ++at) {
        const QByteArray &content = lines[at];
        const qsizetype indent = content.indexOf(content.trimmed());
        const qsizetype tab = content.indexOf('\t');
        if (tab >= 0 && tab < indent)
            return Problem {at + 1, int(tab) + 1, base.loadText(TextId::TextTabIndent)};
    }
    return std::nullopt;
}

// The reason the YAML parser gives for a text that is not YAML (its own English words, as the
// YAML module passes them on), in the program's words: the common faults of a hand-edited
// text each have their own, any other is "not valid YAML here".
int syntaxFault(const std::string &parserReason)
{
    static const auto Faults = std::to_array<std::pair<std::string_view, int>>({
        {"end of map not found", TextId::YamlKeyIndentedApart},
        {"end of sequence not found", TextId::YamlEntryIndentedApart},
        {"end of map flow not found", TextId::YamlBraceNotClosed},
        {"end of sequence flow not found", TextId::YamlBracketNotClosed},
        {"illegal map value", TextId::YamlColonOutOfPlace},
        {"illegal map key", TextId::YamlColonOutOfPlace},
        {"illegal block entry", TextId::YamlEntryOutOfPlace},
        {"illegal flow end", TextId::YamlCloserOutOfPlace},
        {"unknown escape character", TextId::YamlBadEscape},
        {"bad character found while scanning hex number", TextId::YamlBadEscape},
        {"invalid unicode", TextId::YamlBadEscape},
        {"illegal EOF in scalar", TextId::YamlQuoteNotClosed},
        {"illegal document indicator in scalar", TextId::YamlQuoteNotClosed},
        {"the referenced anchor is not defined", TextId::YamlUnknownAlias},
        {"alias not found after *", TextId::YamlUnknownAlias},
        {"anchor not found after &", TextId::YamlUnknownAlias},
    });
    // Some reasons end with what was found ("unknown escape character: q").
    for (const auto &[reason, textId] : Faults) {
        if (parserReason.starts_with(reason))
            return textId;
    }
    return TextId::YamlNotValidHere;
}

// The YAML module, or why it cannot be had, in the workspace's language.
Result<const YamlCodec *> codec(const Workspace &workspace)
{
    const auto entry = ProgramModule::entry(QLatin1String(YamlModuleFile), YamlCodecEntry);
    if (!entry)
        return Failure {entry.error().describe(workspace.texts(), workspace.state().language)};
    return reinterpret_cast<YamlCodecEntryFunction>(entry.value())();
}

// The one document of a text, or why the text is refused: too large to be a radio text, not
// YAML, or more than one document.
Result<YamlNode, Problem> parse(const QByteArray &text, const Workspace &base)
{
    if (text.size() > MaxTextSize) {
        return Failure {Problem {1, 1,
            base.loadText(TextId::TextTooLarge)
                .arg(QString::number(text.size()), QString::number(MaxTextSize))}};
    }
    const auto yaml = codec(base);
    if (!yaml)
        return Failure {Problem {1, 1, yaml.error()}};
    YamlParse parsed = yaml.value()->parse(text.toStdString());
    switch (parsed.refusal) {
    case YamlParse::Refusal::Syntax: {
        const int line = qMax(1, parsed.line + 1);
        if (const auto tab = tabIndentation(base, text, line))
            return Failure {*tab};
        return Failure {
            Problem {line, qMax(1, parsed.column + 1), base.loadText(syntaxFault(parsed.message))}};
    }
    case YamlParse::Refusal::TooLarge:
        return Failure {
            Problem {1, 1, base.loadText(TextId::TextTooManyValues).arg(YamlParse::MaxNodes)}};
    case YamlParse::Refusal::None:
        break;
    }
    if (parsed.documents.size() > 1)
        return Failure {
            problemAt(parsed.documents[1], base.loadText(TextId::TextSeveralDocuments))};
    return parsed.documents.empty() ? YamlNode() : std::move(parsed.documents.front());
}

} // namespace

Result<QByteArray> write(const Workspace &workspace, const WriteOptions &options)
{
    const auto yaml = codec(workspace);
    if (!yaml)
        return Failure {yaml.error()};
    RadioTextYaml::Writer out;
    // Editors with a YAML language server check and complete the text against its schema.
    out.comment(u"yaml-language-server: $schema="_qs + RadioTextSchemaPath);
    out << Event::Newline;
    for (const QString &line : workspace.loadText(TextId::TextHeader).split(u'\n')) {
        out.comment(line);
        out << Event::Newline;
    }
    out << Event::BeginDocument << Event::BeginMap;
    out << Event::Key << utf8(FormatKey) << Event::Value << std::to_string(Format);
    out << Event::Key << utf8(ModelKey) << Event::Value
        << std::to_string(RadioModel::modelBits(workspace.image()));
    RadioTextYaml::caption(out, workspace.loadText(TextId::Model));
    RadioTextSettings::write(out, workspace, options.withPassword);
    RadioTextChannels::write(out, workspace);
    out << Event::EndMap;
    return QByteArray::fromStdString(yaml.value()->write(out.events())) + '\n';
}

QString Problem::describe(const Workspace &workspace) const
{
    return workspace.loadText(TextId::TextProblemAt)
        .arg(QString::number(line), QString::number(column), message);
}

Result<MemoryImage, Problem> read(
    const QByteArray &text, const Workspace &base, QList<Problem> *notes)
{
    const auto parsed = parse(text, base);
    if (!parsed)
        return Failure {parsed.error()};
    const YamlNode &root = parsed.value();
    MemoryImage image = base.image();
    if (root.isNull())
        return image;
    if (!root.isMap())
        return Failure {problemAt(root, base.loadText(TextId::TextNotASection).arg(u"/"_qs))};
    RadioTextSettings::Reader settings(base);
    RadioTextChannels::Reader channels(base);
    QHash<QString, int> lineOf;
    std::optional<Problem> problem;
    for (const YamlEntry &entry : root.entries) {
        const QString key = RadioTextYaml::text(entry.key);
        if (const auto first = lineOf.constFind(key); first != lineOf.cend())
            return Failure {problemAt(entry.key,
                base.loadText(TextId::TextRepeatedKey)
                    .arg(OutsideText::field(key), QString::number(*first)))};
        lineOf.insert(key, entry.key.line + 1);
        if (key == FormatKey)
            problem = readFormat(base, entry.value);
        else if (key == ModelKey)
            problem = readModel(base, entry.key, entry.value, image);
        else if (RadioTextSettings::isSection(key))
            problem = settings.take(key, entry.key, entry.value);
        else if (key == u"channels")
            problem = channels.take(entry.key, entry.value);
        else
            problem = problemAt(entry.key,
                RadioTextYaml::unknownKey(base, key,
                    {FormatKey, ModelKey, u"options"_qs, u"vfo-a"_qs, u"vfo-b"_qs, u"keys"_qs,
                        u"user-tones"_qs, u"channels"_qs}));
        if (problem)
            return Failure {*problem};
    }
    if (const auto refused = settings.store(image, notes))
        return Failure {*refused};
    if (const auto refused = channels.store(image, notes))
        return Failure {*refused};
    return image;
}

} // namespace RadioText
