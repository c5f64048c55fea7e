#pragma once

#include <QString>
#include <QStringList>

class TextTable;

// What one key of the settings script takes: the entries of a list, on/off, the characters
// and length of a box, or a range. Refusals name it, `zr47ctl settings --choices` lists it and
// the radio text's schema is made of it.
struct SettingChoice
{
    enum class Kind {
        List, // one of `entries`
        Switch, // a check box: on or off
        Box, // at most `maxLength` of `characters`
        Frequency, // MHz, `minimum`..`maximum`, put on the VFO's step
        UserCtcss, // Hz, `minimum`..`maximum` (clamped), or empty
        UserDcs, // up to `maxLength` octal digits, or empty
    };

    QString key;
    Kind kind = Kind::List;
    QStringList entries; // in list order, in the language asked for
    int maxLength = 0;
    QString characters; // a box's alphabet as a regular expression character class, "A-Z0-9"
    double minimum = 0;
    double maximum = 0;

    static SettingChoice list(const QString &key, const QStringList &entries);
    static SettingChoice onOff(const QString &key);
    static SettingChoice box(const QString &key, int maxLength, const QString &characters);
    // A frequency, a user CTCSS frequency or a user DCS code.
    static SettingChoice range(
        const QString &key, Kind kind, double minimum, double maximum, int maxLength = 0);

    // "Off, 1m, 2m", "at most 5 characters of A-Z0-9 _-", "a frequency 100-550 MHz ...", in
    // `language`; a list of more than a screen line of entries shows its ends and its count.
    QString describe(const TextTable &texts, int language) const;
};
