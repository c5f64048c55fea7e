#pragma once

#include "model/formats/radio_text.h"

#include <QString>
#include <yaml-cpp/yaml.h>

// What the parts of the radio text share: texts to and from the YAML library and the place of
// a node in the text. Only the radio text's own files include this header.
namespace RadioTextYaml {

inline std::string utf8(const QString &text)
{
    return text.toStdString();
}

inline QString text(const YAML::Node &node)
{
    return node.IsNull() ? QString() : QString::fromStdString(node.Scalar());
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
