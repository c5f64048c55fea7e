#pragma once

#include "model/settings/key_layout.h"
#include "model/settings/option_lists.h"
#include "model/settings/option_values.h"
#include "model/settings/setting_choice.h"
#include "model/settings/user_tone_table.h"
#include "model/texts/interface_text.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

class MemoryImage;
class Workspace;

// The radio settings of an image as named values, for scripts: the optional features, the
// key assignment and the user tone table, each value the text its dialog shows ("on"/"off" for
// a check box). A value set by name goes through the checks of its dialog (the key filter,
// the length of the box, the frequency check, the list entries, the user tone slots) and the
// store writes what the dialogs' OK buttons write.
class SettingsScript
{
public:
    using Line = std::pair<QString, QString>;

    // A value an image shows otherwise than it was given, or a value nobody gave that a store
    // changed (a section is stored whole).
    struct StoredOtherwise
    {
        QString key;
        QString given; // empty when the value was not given
        bool wasGiven = false;
        QString stored;
        QString before; // what the image showed before

        // "vfo-b.tx-tone: "None" stored as "67.0"", in the workspace's language
        QString describe(const Workspace &workspace) const;
    };

    // Loads the image of the workspace as the dialogs load it: a VFO tone on a user slot whose
    // empty bit is set shows as none. Texts are in the workspace's language; set() takes list
    // entries in either language.
    explicit SettingsScript(const Workspace &workspace);

    // Every value, in the order of the keys(), in the workspace's language or in `language`.
    QList<Line> lines() const;
    QList<Line> lines(int language) const;
    static QStringList keys();
    // What every key takes, in the order of the keys(), list entries in `language`.
    QList<SettingChoice> choices(int language) const;

    // Takes one value as typed or chosen; the one-line reason ("key: why") when it is refused.
    // The value lines() gave for the image as loaded (in either language) is always taken and
    // changes nothing, as a box nobody touched: whatever bytes the image holds, every line that
    // `settings` printed can be set back.
    std::optional<QString> set(const QString &key, const QString &value);
    // The checks that need every value first, whatever was set: a VFO tone on a user slot must
    // be defined once the user tone table of this script is stored.
    std::optional<QString> check(const MemoryImage &image) const;
    // Stores what was set, as the OK buttons do, in this order and each only when one of its
    // values was set: the user tone table, the optional features, the key assignment.
    void store(MemoryImage &image) const;
    // After the store, every value `stored` shows otherwise than it was given to set() (by
    // the words that mean the same: letter case, on/true/yes, 145.5 for 145.50000, either
    // language), and every value not given that it shows otherwise than this script loaded.
    QList<StoredOtherwise> storedOtherwise(const Workspace &stored) const;
    // The name of that store as an undo step: the caption of the one dialog whose values were
    // set, or "Edit" when values of several were.
    InterfaceText stepName() const;

private:
    using Lists = QList<QStringList>; // by language

    Lists lists(OptionLists::List list) const;
    QString error(int textId, const QString &key, const QString &value = {}) const;
    // The refusal `error` of a value of `key`, followed by what the key takes.
    QString refusal(int textId, const QString &key, const QString &value) const;
    std::optional<QString> setList(
        const QString &key, const QString &value, const Lists &lists, int &position) const;
    std::optional<QString> setCheck(const QString &key, const QString &value, bool &state) const;
    std::optional<QString> setBoxText(const QString &key, const QString &value);
    std::optional<QString> setVfo(
        int vfo, const QString &field, const QString &key, const QString &value);
    std::optional<QString> setUserTone(const QString &key, const QString &value);
    QString listText(OptionLists::List list, int position, int language) const;

    const Workspace &m_workspace;
    OptionValues m_options;
    KeyLayout::Keys m_keys {};
    UserToneTable::Slots m_tones;
    bool m_optionsSet = false;
    bool m_keysSet = false;
    bool m_tonesSet = false;
    Lists m_toneNames;
    Lists m_keyNames;
    QMultiHash<QString, QString> m_loaded; // what lines() gave for the image as loaded
    QHash<QString, QString> m_given; // what set() took, by key
};
