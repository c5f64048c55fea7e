#include "model/formats/radio_text.h"

#include "model/common/build_info.h"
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
#include <utility>

namespace RadioText {
namespace {

using RadioTextYaml::problemAt;
using RadioTextYaml::text;
using RadioTextYaml::utf8;

const QString ModelKey = u"model"_qs;
const QString FormatKey = u"format"_qs;

// The model of a text: a model number 0..15 (the model byte's four bits; 13..15 count as UHF
// and 15 is what the default image holds), recorded only when it differs from the base's, so
// that a base with odd model bits keeps them.
std::optional<Problem> readModel(
    const Workspace &base, const YAML::Node &key, const YAML::Node &value, MemoryImage &image)
{
    if (!value.IsScalar())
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
std::optional<Problem> readFormat(const Workspace &base, const YAML::Node &value)
{
    bool number = false;
    const int format = value.IsScalar() ? text(value).toInt(&number) : 0;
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

// The reason the parser gives for a text that is not YAML, in the program's words: the common
// faults of a hand-edited text each have their own, any other is "not valid YAML here".
int syntaxFault(const std::string &parserReason)
{
    namespace Reason = YAML::ErrorMsg;
    static const auto Faults = std::to_array<std::pair<const char *, int>>({
        {Reason::END_OF_MAP, TextId::YamlKeyIndentedApart},
        {Reason::END_OF_SEQ, TextId::YamlEntryIndentedApart},
        {Reason::END_OF_MAP_FLOW, TextId::YamlBraceNotClosed},
        {Reason::END_OF_SEQ_FLOW, TextId::YamlBracketNotClosed},
        {Reason::MAP_VALUE, TextId::YamlColonOutOfPlace},
        {Reason::MAP_KEY, TextId::YamlColonOutOfPlace},
        {Reason::BLOCK_ENTRY, TextId::YamlEntryOutOfPlace},
        {Reason::FLOW_END, TextId::YamlCloserOutOfPlace},
        {Reason::INVALID_ESCAPE, TextId::YamlBadEscape},
        {Reason::INVALID_HEX, TextId::YamlBadEscape},
        {Reason::INVALID_UNICODE, TextId::YamlBadEscape},
        {Reason::EOF_IN_SCALAR, TextId::YamlQuoteNotClosed},
        {Reason::DOC_IN_SCALAR, TextId::YamlQuoteNotClosed},
        {Reason::UNKNOWN_ANCHOR, TextId::YamlUnknownAlias},
        {Reason::ALIAS_NOT_FOUND, TextId::YamlUnknownAlias},
        {Reason::ANCHOR_NOT_FOUND, TextId::YamlUnknownAlias},
    });
    // Some reasons end with what was found ("unknown escape character: q").
    for (const auto &[reason, textId] : Faults) {
        if (parserReason.starts_with(reason))
            return textId;
    }
    return TextId::YamlNotValidHere;
}

// The one document of a text, or why the text is refused: too large to be a radio text, not
// YAML, or more than one document.
Result<YAML::Node, Problem> parse(const QByteArray &text, const Workspace &base)
{
    if (text.size() > MaxTextSize) {
        return Failure {Problem {1, 1,
            base.loadText(TextId::TextTooLarge)
                .arg(QString::number(text.size()), QString::number(MaxTextSize))}};
    }
    std::vector<YAML::Node> documents;
    try {
        documents = YAML::LoadAll(text.toStdString());
    } catch (const YAML::Exception &refused) {
        const int line = qMax(1, refused.mark.line + 1);
        if (const auto tab = tabIndentation(base, text, line))
            return Failure {*tab};
        return Failure {Problem {
            line, qMax(1, refused.mark.column + 1), base.loadText(syntaxFault(refused.msg))}};
    }
    if (documents.size() > 1)
        return Failure {problemAt(documents[1], base.loadText(TextId::TextSeveralDocuments))};
    return documents.empty() ? YAML::Node() : documents.front();
}

} // namespace

QByteArray write(const Workspace &workspace, const WriteOptions &options)
{
    YAML::Emitter out;
    out.SetIndent(2);
    // Editors with a YAML language server check and complete the text against its schema.
    out << YAML::Comment(utf8(u"yaml-language-server: $schema="_qs + RadioTextSchemaPath))
        << YAML::Newline;
    for (const QString &line : workspace.loadText(TextId::TextHeader).split(u'\n'))
        out << YAML::Comment(utf8(line)) << YAML::Newline;
    out << YAML::BeginDoc << YAML::BeginMap;
    out << YAML::Key << utf8(FormatKey) << YAML::Value << std::to_string(Format);
    out << YAML::Key << utf8(ModelKey) << YAML::Value
        << std::to_string(RadioModel::modelBits(workspace.image()))
        << RadioTextYaml::caption(workspace.loadText(TextId::Model));
    RadioTextSettings::write(out, workspace, options.withPassword);
    RadioTextChannels::write(out, workspace);
    out << YAML::EndMap;
    return QByteArray(out.c_str()) + '\n';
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
    const YAML::Node &root = parsed.value();
    MemoryImage image = base.image();
    if (root.IsNull())
        return image;
    if (!root.IsMap())
        return Failure {problemAt(root, base.loadText(TextId::TextNotASection).arg(u"/"_qs))};
    RadioTextSettings::Reader settings(base);
    RadioTextChannels::Reader channels(base);
    QHash<QString, int> lineOf;
    std::optional<Problem> problem;
    for (const auto &entry : root) {
        const QString key = RadioTextYaml::text(entry.first);
        if (const auto first = lineOf.constFind(key); first != lineOf.cend())
            return Failure {problemAt(entry.first,
                base.loadText(TextId::TextRepeatedKey)
                    .arg(OutsideText::field(key), QString::number(*first)))};
        lineOf.insert(key, entry.first.Mark().line + 1);
        if (key == FormatKey)
            problem = readFormat(base, entry.second);
        else if (key == ModelKey)
            problem = readModel(base, entry.first, entry.second, image);
        else if (RadioTextSettings::isSection(key))
            problem = settings.take(key, entry.first, entry.second);
        else if (key == u"channels")
            problem = channels.take(entry.first, entry.second);
        else
            problem = problemAt(entry.first,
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
