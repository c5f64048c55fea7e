#pragma once

#include <string>
#include <vector>

// A YAML text as plain values, and the events that write one: what the radio text reads and
// writes, so that the YAML library itself sits in a module of its own (modules/yaml), loaded
// only when a text is read or written. Nothing here has code out of line, so the module and the
// program share these types without sharing any state.

struct YamlEntry;

// One node of a parsed text: its kind, its text when it is a scalar, its place (line and column
// counted from 0; -1 when the parser gave none) and its items or entries.
struct YamlNode
{
    enum class Kind { Null, Scalar, Sequence, Map };

    Kind kind = Kind::Null;
    std::string scalar;
    int line = -1;
    int column = -1;
    std::vector<YamlNode> items; // of a sequence
    std::vector<YamlEntry> entries; // of a map, in the order of the text

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isSequence() const { return kind == Kind::Sequence; }
    bool isMap() const { return kind == Kind::Map; }
    bool hasPlace() const { return line >= 0; }
};

struct YamlEntry
{
    YamlNode key;
    YamlNode value;
};

// What parsing a text gives: its documents, or where and why the parser refused it.
struct YamlParse
{
    enum class Refusal {
        None,
        Syntax, // `message` is the parser's own (English) words
        TooLarge, // more than MaxNodes nodes once aliases are followed, or nested too deep
    };
    static constexpr int MaxNodes = 1 << 18;
    static constexpr int MaxDepth = 64;

    std::vector<YamlNode> documents;
    Refusal refusal = Refusal::None;
    int line = 0;
    int column = 0;
    std::string message;
};

// One step of writing a text, in the order the emitter takes them.
struct YamlEvent
{
    enum class Kind {
        Comment, // `text` as a comment
        Newline,
        BeginDocument,
        BeginMap,
        EndMap,
        BeginSequence,
        EndSequence,
        Key,
        Value,
        DoubleQuoted, // the next scalar is written in double quotes
        Scalar, // `text`
    };
    Kind kind;
    std::string text;
};

// What the module does: parse a text, write one from its events (indented by two spaces).
class YamlCodec
{
public:
    virtual YamlParse parse(const std::string &text) const = 0;
    virtual std::string write(const std::vector<YamlEvent> &events) const = 0;

protected:
    ~YamlCodec() = default;
};

// The module's file and its one entry point, resolved by name.
inline constexpr char YamlModuleFile[] = "zr47-yaml.so";
inline constexpr char YamlCodecEntry[] = "zr47YamlCodec";
using YamlCodecEntryFunction = const YamlCodec *(*)();
