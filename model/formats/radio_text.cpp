#include "model/formats/radio_text.h"

#include "model/edits/workspace.h"
#include "model/formats/radio_text_channels.h"
#include "model/formats/radio_text_settings.h"
#include "model/formats/radio_text_yaml.h"
#include "model/image/radio_model.h"
#include "model/texts/outside_text.h"

#include <QHash>

namespace RadioText {
namespace {

using RadioTextYaml::problemAt;
using RadioTextYaml::text;
using RadioTextYaml::utf8;

const QString ModelKey = u"model"_qs;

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

} // namespace

QByteArray write(const Workspace &workspace, const WriteOptions &options)
{
    YAML::Emitter out;
    out.SetIndent(2);
    for (const QString &line : workspace.loadText(TextId::TextHeader).split(u'\n'))
        out << YAML::Comment(utf8(line)) << YAML::Newline;
    out << YAML::BeginMap;
    out << YAML::Key << utf8(ModelKey) << YAML::Value
        << std::to_string(RadioModel::modelBits(workspace.image()))
        << YAML::Comment(utf8(workspace.loadText(TextId::Model)));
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

Result<MemoryImage, Problem> read(const QByteArray &text, const Workspace &base)
{
    YAML::Node root;
    try {
        root = YAML::Load(text.toStdString());
    } catch (const YAML::Exception &refused) {
        return Failure {Problem {qMax(1, refused.mark.line + 1), qMax(1, refused.mark.column + 1),
            OutsideText::name(QString::fromStdString(refused.msg))}};
    }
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
        if (key == ModelKey)
            problem = readModel(base, entry.first, entry.second, image);
        else if (RadioTextSettings::isSection(key))
            problem = settings.take(key, entry.first, entry.second);
        else if (key == u"channels")
            problem = channels.take(entry.first, entry.second);
        else
            problem = problemAt(entry.first,
                base.loadText(TextId::UnknownSettingsKey).arg(OutsideText::field(key)));
        if (problem)
            return Failure {*problem};
    }
    if (const auto refused = settings.store(image))
        return Failure {*refused};
    if (const auto refused = channels.store(image))
        return Failure {*refused};
    return image;
}

} // namespace RadioText
