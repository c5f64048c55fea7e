// The YAML module: yaml-cpp behind the plain values of model/formats/yaml_tree.h. The program
// loads it when a radio text is first read or written, so that starting a window or a command
// that never touches a text does not load the YAML library.

#include "model/formats/yaml_tree.h"

#include <QtGlobal>
#include <yaml-cpp/yaml.h>

namespace {

// Copies a parsed node, counting the nodes copied: an alias copies its anchor's nodes again,
// so a short text of nested aliases could otherwise stand for billions of them.
class TreeCopy
{
public:
    // Fills `to` depth first. On false it is left partly filled, and the caller has to discard it.
    bool copy(const YAML::Node &from, YamlNode &to, int depth)
    {
        // The count goes up before the test, so the node at hand is included, and map keys count
        // like values. {a: [1, 2]} takes five nodes (the map, a, the sequence, 1 and 2) and
        // reaches depth 2, as the root is at depth 0.
        if (++m_nodes > YamlParse::MaxNodes || depth > YamlParse::MaxDepth)
            return false;
        const YAML::Mark mark = from.Mark();
        // A node without a position in the text keeps the line and column that `to` started with.
        if (!mark.is_null()) {
            to.line = mark.line;
            to.column = mark.column;
        }
        switch (from.Type()) {
        case YAML::NodeType::Scalar:
            to.kind = YamlNode::Kind::Scalar;
            // The text alone is kept, not the quoting: 5 and "5" both arrive as the scalar 5.
            to.scalar = from.Scalar();
            return true;
        case YAML::NodeType::Sequence:
            to.kind = YamlNode::Kind::Sequence;
            for (const YAML::Node &item : from) {
                // The new item is filled in place; the recursion adds elements below it, not to
                // this list, so the reference stays valid.
                if (!copy(item, to.items.emplace_back(), depth + 1))
                    return false;
            }
            return true;
        case YAML::NodeType::Map:
            to.kind = YamlNode::Kind::Map;
            for (const auto &entry : from) {
                YamlEntry &copied = to.entries.emplace_back();
                if (!copy(entry.first, copied.key, depth + 1)
                    || !copy(entry.second, copied.value, depth + 1))
                    return false;
            }
            return true;
        // An empty value or ~ comes here and, unlike the empty string "", becomes Null rather than
        // a scalar.
        default:
            to.kind = YamlNode::Kind::Null;
            return true;
        }
    }

private:
    // Runs on across the documents of one parse, so the node limit holds for the whole text, not
    // for each document.
    int m_nodes = 0;
};

class YamlCppCodec final : public YamlCodec
{
public:
    YamlParse parse(const std::string &text) const override
    {
        YamlParse parsed;
        std::vector<YAML::Node> documents;
        try {
            documents = YAML::LoadAll(text);
        } catch (const YAML::Exception &refused) {
            // The exception comes before any document is copied, so a syntax refusal carries a
            // position and message but no documents.
            parsed.refusal = YamlParse::Refusal::Syntax;
            parsed.line = refused.mark.line;
            parsed.column = refused.mark.column;
            parsed.message = refused.msg;
            return parsed;
        }
        TreeCopy copy;
        for (const YAML::Node &document : documents) {
            if (!copy.copy(document, parsed.documents.emplace_back(), 0)) {
                // Drops the documents already copied along with the partial one, so a text that is
                // too large does not pass for a shorter one.
                parsed.documents.clear();
                parsed.refusal = YamlParse::Refusal::TooLarge;
                return parsed;
            }
        }
        return parsed;
    }

    std::string write(const std::vector<YamlEvent> &events) const override
    {
        YAML::Emitter out;
        out.SetIndent(2);
        for (const YamlEvent &event : events)
            emit(out, event);
        // The pointer belongs to the emitter, but the returned string copies the characters before
        // the emitter is destroyed.
        return out.c_str();
    }

private:
    static void emit(YAML::Emitter &out, const YamlEvent &event)
    {
        using Kind = YamlEvent::Kind;
        switch (event.kind) {
        case Kind::Comment:
            out << YAML::Comment(event.text);
            break;
        case Kind::Newline:
            out << YAML::Newline;
            break;
        case Kind::BeginDocument:
            out << YAML::BeginDoc;
            break;
        case Kind::BeginMap:
            out << YAML::BeginMap;
            break;
        case Kind::EndMap:
            out << YAML::EndMap;
            break;
        case Kind::BeginSequence:
            out << YAML::BeginSeq;
            break;
        case Kind::EndSequence:
            out << YAML::EndSeq;
            break;
        case Kind::Key:
            out << YAML::Key;
            break;
        case Kind::Value:
            out << YAML::Value;
            break;
        case Kind::DoubleQuoted:
            // Applies to the next scalar and then lapses, so this event has to come right before
            // its Scalar. In a map, Key, Scalar a, Value, DoubleQuoted, Scalar 5 writes a: "5".
            out << YAML::DoubleQuoted;
            break;
        case Kind::Scalar:
            out << event.text;
            break;
        }
    }
};

} // namespace

extern "C" Q_DECL_EXPORT const YamlCodec *zr47YamlCodec()
{
    static const YamlCppCodec codec;
    return &codec;
}
