#pragma once

#include "model/edits/workspace.h"
#include "model/formats/radio_text.h"
#include "model/formats/yaml_scalars.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"

#include <QString>
#include <yaml-cpp/yaml.h>

// What the parts of the radio text share: texts to and from the YAML library and the place of
// a node in the text. Only the radio text's own files include this header.
namespace RadioTextYaml {

inline std::string utf8(const QString &text)
{
    return text.toStdString();
}

// What a value is: a text, which is quoted wherever a YAML 1.1 reader would take it as
// another type (`"On"`, `"047"`), or a figure (a frequency in MHz), which stays a plain
// number when it is one.
enum class Kind { Text, Figure };

inline void writeValue(YAML::Emitter &out, const QString &value, Kind kind = Kind::Text)
{
    const bool plain = kind == Kind::Figure && YamlScalars::isPlainDecimal(value);
    if (!plain && YamlScalars::isTakenAsNonString(value))
        out << YAML::DoubleQuoted;
    out << utf8(value);
}

// A caption as the comment of the line before it; blanks at its ends would be trailing spaces.
inline YAML::_Comment caption(const QString &text)
{
    return YAML::Comment(utf8(text.trimmed()));
}

inline QString text(const YAML::Node &node)
{
    return node.IsNull() ? QString() : QString::fromStdString(node.Scalar());
}

// "options.to: unknown key; allowed: battery-save, tot, ...": the keys that may stand there.
inline QString unknownKey(const Workspace &workspace, const QString &path, const QStringList &keys)
{
    return workspace.loadText(TextId::ChoiceAllowed)
        .arg(workspace.loadText(TextId::UnknownSettingsKey).arg(OutsideText::field(path)),
            keys.join(u", "_qs));
}

// A problem at `node`, or at `fallback` for a node without a place (an empty value).
inline RadioText::Problem problemAt(
    const YAML::Node &node, const QString &message, const YAML::Node &fallback = {})
{
    YAML::Mark mark = node.Mark();
    if (mark.is_null() && fallback.IsDefined())
        mark = fallback.Mark();
    if (mark.is_null())
        return {1, 1, message};
    return {mark.line + 1, mark.column + 1, message};
}

} // namespace RadioTextYaml
