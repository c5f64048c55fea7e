#pragma once

#include "model/edits/workspace.h"
#include "model/formats/radio_text.h"
#include "model/formats/yaml_scalars.h"
#include "model/formats/yaml_tree.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"

#include <QString>

// What the parts of the radio text share: texts to and from the YAML module and the place of
// a node in the text. Only the radio text's own files include this header.
namespace RadioTextYaml {

using Event = YamlEvent::Kind;

// The events of a text being written, streamed as to an emitter.
class Writer
{
public:
    Writer &operator<<(Event kind)
    {
        m_events.push_back({kind, {}});
        return *this;
    }
    Writer &operator<<(const std::string &scalar)
    {
        m_events.push_back({Event::Scalar, scalar});
        return *this;
    }
    Writer &operator<<(const char *scalar) { return *this << std::string(scalar); }
    void comment(const QString &text) { m_events.push_back({Event::Comment, text.toStdString()}); }

    const std::vector<YamlEvent> &events() const { return m_events; }

private:
    std::vector<YamlEvent> m_events;
};

inline std::string utf8(const QString &text)
{
    return text.toStdString();
}

// What a value is: a text, which is quoted wherever a YAML 1.1 reader would take it as
// another type (`"On"`, `"047"`), or a figure (a frequency in MHz), which stays a plain
// number when it is one.
enum class Kind { Text, Figure };

inline void writeValue(Writer &out, const QString &value, Kind kind = Kind::Text)
{
    const bool plain = kind == Kind::Figure && YamlScalars::isPlainDecimal(value);
    if (!plain && YamlScalars::isTakenAsNonString(value))
        out << Event::DoubleQuoted;
    out << utf8(value);
}

// A caption as the comment of the line before it; blanks at its ends would be trailing spaces.
inline void caption(Writer &out, const QString &text)
{
    out.comment(text.trimmed());
}

inline QString text(const YamlNode &node)
{
    return node.isNull() ? QString() : QString::fromStdString(node.scalar);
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
    const YamlNode &node, const QString &message, const YamlNode &fallback = {})
{
    const YamlNode &place = node.hasPlace() ? node : fallback;
    if (!place.hasPlace())
        return {1, 1, message};
    return {place.line + 1, place.column + 1, message};
}

} // namespace RadioTextYaml
