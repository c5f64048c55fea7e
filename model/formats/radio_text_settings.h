#pragma once

#include "model/formats/radio_text.h"
#include "model/formats/yaml_tree.h"

#include <optional>
#include <vector>

class MemoryImage;
namespace RadioTextYaml {
class Writer;
}
class SettingsScript;
class Workspace;

// The settings sections of the radio text, one to each group of the settings script's keys:
// `options` (the optional features, the message and the password), `vfo-a`, `vfo-b`, `keys`
// (p1..p4) and `user-tones` (enabled, qt01..qt16, dt01..dt16). The values are the script's
// texts; the script checks and stores them, so a rule of a dialog lives in one place.
namespace RadioTextSettings {

// Writes the sections, in the script's order, into the open top-level map.
void write(RadioTextYaml::Writer &out, const Workspace &workspace, bool withPassword);

bool isSection(const QString &name);

// Where a key of the settings script sits in the text: its section and its key there
// (`vfo-a.freq` is `freq` of `vfo-a`, `key-p1` is `p1` of `keys`).
struct Placement
{
    QString section;
    QString key;
};
Placement placementOf(const QString &scriptKey);

// The settings values of a text, taken section by section while it is read, then stored.
class Reader
{
public:
    explicit Reader(const Workspace &base)
        : m_base(base)
    {
    }

    // Takes the section `name` (at `key` in the text): a known key once each, one value each.
    std::optional<RadioText::Problem> take(
        const QString &name, const YamlNode &key, const YamlNode &section);
    // Sets every value that differs from the base in the script, checks them together and
    // stores what the script stores. Without a password in the text the base's digits stay.
    // With `notes`, says there every value the image then shows otherwise than the text.
    std::optional<RadioText::Problem> store(
        MemoryImage &image, QList<RadioText::Problem> *notes) const;

private:
    struct Value
    {
        QString scriptKey;
        QString text;
        YamlNode node; // where the value is, for a problem with it
    };

    void noteStoredOtherwise(const SettingsScript &script, const MemoryImage &image,
        QList<RadioText::Problem> &notes) const;

    const Workspace &m_base;
    std::vector<Value> m_values;
};

} // namespace RadioTextSettings
