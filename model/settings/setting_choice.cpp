/*
 * Builds the description of what a script key accepts and turns it into one line of text. The
 * factory functions set the members that matter to a kind and leave the others at their defaults;
 * describe() then picks its sentence and figures by the kind, so a new kind needs a case there as
 * well.
 */
#include "model/settings/setting_choice.h"

#include "model/texts/text_ids.h"
#include "model/texts/text_table.h"

namespace {

// A list with more entries is told by its first and last ones and its count.
constexpr int ListedEntries = 16;

// The 'f' format keeps fixed decimals and does not switch to an exponent: 550 with five decimals
// is "550.00000".
QString figure(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

SettingChoice SettingChoice::list(const QString &key, const QStringList &entries)
{
    SettingChoice choice;
    choice.key = key;
    choice.entries = entries;
    return choice;
}

SettingChoice SettingChoice::onOff(const QString &key)
{
    SettingChoice choice;
    choice.key = key;
    choice.kind = Kind::Switch;
    return choice;
}

SettingChoice SettingChoice::box(const QString &key, int maxLength, const QString &characters)
{
    SettingChoice choice;
    choice.key = key;
    choice.kind = Kind::Box;
    choice.maxLength = maxLength;
    choice.characters = characters;
    return choice;
}

SettingChoice SettingChoice::range(
    const QString &key, Kind kind, double minimum, double maximum, int maxLength)
{
    SettingChoice choice;
    choice.key = key;
    choice.kind = kind;
    choice.minimum = minimum;
    choice.maximum = maximum;
    choice.maxLength = maxLength;
    return choice;
}

QString SettingChoice::describe(const TextTable &texts, int language) const
{
    switch (kind) {
    case Kind::List:
        // The 16 entries of the auto power off list still print in full; from 17 on, only the
        // first six, the last two and the count are shown.
        if (entries.size() <= ListedEntries)
            return entries.join(u", "_qs);
        return texts.text(TextId::ChoiceLongList, language)
            .arg(entries.mid(0, 6).join(u", "_qs), entries.mid(entries.size() - 2).join(u", "_qs),
                QString::number(entries.size()));
    case Kind::Switch:
        // Not taken from the text table, because the script uses these two words in every
        // language.
        return u"on, off"_qs;
    case Kind::Box:
        return texts.text(TextId::ChoiceBox, language).arg(QString::number(maxLength), characters);
    case Kind::Frequency:
        return texts.text(TextId::ChoiceFrequency, language)
            .arg(figure(minimum, 5), figure(maximum, 5));
    case Kind::UserCtcss:
        return texts.text(TextId::ChoiceUserCtcss, language)
            .arg(figure(minimum, 1), figure(maximum, 1));
    case Kind::UserDcs:
        return texts.text(TextId::ChoiceUserDcs, language).arg(QString::number(maxLength));
    }
    return {};
}
