#pragma once

#include "model/formats/radio_text.h"
#include "model/formats/yaml_tree.h"

#include <optional>
#include <vector>

class MemoryImage;
namespace RadioTextYaml {
class Writer;
}
class Workspace;

// The `channels` section of the radio text: one entry a programmed channel, its number and the
// texts the channel grid shows for it (rx, tx, decode, encode, power, bandwidth, scan-add, bcl,
// vox, option, name). A text is entered as typing it into the grid would enter it, through the
// grid's cell rules, and stored as the grid stores it; a channel the text leaves out, or whose
// texts all match the grid's, keeps its bytes. The beat shift, which the radio does not store,
// is not in the text.
namespace RadioTextChannels {

// The keys of a channel's entry besides its number, each with its grid column, in the order
// the text writes them.
struct Key
{
    const char *name;
    int column;
};
QList<Key> keys();

// Writes the section into the open top-level map.
void write(RadioTextYaml::Writer &out, const Workspace &workspace);

class Reader
{
public:
    explicit Reader(const Workspace &base)
        : m_base(base)
    {
    }

    // Takes the list of channels at `key`: each an entry with a channel number 1..128 given
    // once in the text, and known keys with one value each.
    std::optional<RadioText::Problem> take(const YamlNode &key, const YamlNode &list);
    // Enters every text that differs from what the grid shows for `image`, channel by channel
    // in column order, and stores the changed channels into `image`. With `notes`, says there
    // every text the grid then shows otherwise than the text gives it.
    std::optional<RadioText::Problem> store(
        MemoryImage &image, QList<RadioText::Problem> *notes) const;

private:
    struct Field
    {
        int column;
        QString text;
        YamlNode node;
    };
    struct Entry
    {
        int number;
        int line;
        std::vector<Field> fields; // in column order
    };

    std::optional<RadioText::Problem> takeEntry(const YamlNode &entry);

    const Workspace &m_base;
    std::vector<Entry> m_entries;
};

} // namespace RadioTextChannels
