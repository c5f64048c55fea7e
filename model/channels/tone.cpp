/*
 * Converts between what a squelch tone means (a frequency, a DCS code or a user slot) and its
 * position in the tone table, the one number a Tone holds. The static factories search a value
 * list or add offsets to reach an index, and the getters work back from that index alone.
 * Frequencies and codes are read out of the table's names on first use, so both directions follow
 * the order of the same table.
 */
#include "model/channels/tone.h"

#include "model/channels/tone_table.h"
#include "model/channels/user_tone_slots.h"

#include <array>

namespace {

constexpr int StandardCtcss = ToneTable::FirstUserCtcss - ToneTable::FirstCtcss; // 50
constexpr int StandardDcs = ToneTable::FirstUserDcsNormal - ToneTable::FirstDcs; // 107

// The entry 0 of this table stays English, so fromName() and name() deal with the caller's none
// text themselves.
const ToneTable &namesInEnglish()
{
    static const ToneTable table;
    return table;
}

// "88.5" gives 885; "D023N" gives 23: the digits of a standard tone's name as a number.
int digitsOf(const QString &name)
{
    // The point and the letters are skipped, so "100.0" gives 1000; this is tenths of a hertz
    // because the CTCSS names have one decimal.
    int value = 0;
    for (const QChar c : name) {
        if (c.isDigit())
            value = value * 10 + c.digitValue();
    }
    return value;
}

const std::array<int, StandardCtcss> &ctcssDecihertz()
{
    static const std::array<int, StandardCtcss> values = [] {
        std::array<int, StandardCtcss> v {};
        for (int k = 0; k < StandardCtcss; ++k)
            v[k] = digitsOf(namesInEnglish().name(ToneTable::FirstCtcss + k));
        return v;
    }();
    return values;
}

const std::array<int, StandardDcs> &dcsCodes()
{
    static const std::array<int, StandardDcs> values = [] {
        std::array<int, StandardDcs> v {};
        for (int k = 0; k < StandardDcs; ++k)
            v[k] = digitsOf(namesInEnglish().name(ToneTable::FirstDcs + k));
        return v;
    }();
    return values;
}

template<typename Values> int positionOf(const Values &values, int value)
{
    for (int k = 0; k < static_cast<int>(values.size()); ++k) {
        if (values[k] == value)
            return k;
    }
    return -1;
}

// The inverted block repeats the normal codes and slots in the same order, so one offset serves
// both: D023N is 68 and D023I is 191.
int polarityOffset(Tone::Polarity polarity)
{
    return polarity == Tone::Polarity::Inverted ? ToneTable::InvertedOffset : 0;
}

} // namespace

std::optional<Tone> Tone::ctcss(int decihertz)
{
    // 885 is found at position 8 and becomes index 9; an unlisted frequency gives nothing rather
    // than the nearest tone.
    const int k = positionOf(ctcssDecihertz(), decihertz);
    return k < 0 ? std::nullopt : std::optional(Tone(ToneTable::FirstCtcss + k));
}

std::optional<Tone> Tone::dcs(int code, Polarity polarity)
{
    const int k = positionOf(dcsCodes(), code);
    return k < 0 ? std::nullopt
                 : std::optional(Tone(ToneTable::FirstDcs + k + polarityOffset(polarity)));
}

std::optional<Tone> Tone::userCtcss(int slot)
{
    if (slot < 1 || slot > UserToneSlots::SlotCount)
        return std::nullopt;
    return Tone(ToneTable::FirstUserCtcss + slot - 1);
}

std::optional<Tone> Tone::userDcs(int slot, Polarity polarity)
{
    if (slot < 1 || slot > UserToneSlots::SlotCount)
        return std::nullopt;
    return Tone(ToneTable::FirstUserDcsNormal + slot - 1 + polarityOffset(polarity));
}

Tone Tone::fromIndex(int toneTableIndex)
{
    return toneTableIndex > 0 && toneTableIndex < ToneTable::Count ? Tone(toneTableIndex) : Tone();
}

std::optional<Tone> Tone::fromName(const QString &name, const QString &noneText)
{
    if (name == noneText)
        return Tone::none();
    // Index -1 is an unknown name and 0 is the table's own "None", which is refused when the
    // caller's none text differs.
    const int index = namesInEnglish().indexOf(name);
    return index > 0 ? std::optional(Tone(index)) : std::nullopt;
}

Tone::Kind Tone::kind() const
{
    if (m_index == 0)
        return Kind::None;
    // User slots are tested first because isCtcss() also covers 51..66 and would report them as
    // standard tones.
    if (UserToneSlots::slotOf(m_index) != 0)
        return ToneTable::isCtcss(m_index) ? Kind::UserCtcss : Kind::UserDcs;
    return ToneTable::isCtcss(m_index) ? Kind::Ctcss : Kind::Dcs;
}

int Tone::decihertz() const
{
    return kind() == Kind::Ctcss ? ctcssDecihertz()[m_index - ToneTable::FirstCtcss] : 0;
}

int Tone::dcsCode() const
{
    if (kind() != Kind::Dcs)
        return 0;
    // The code list holds one entry for both polarities, so an inverted index moves back first:
    // 191 becomes 68, position 1, code 23.
    const int normal
        = m_index >= ToneTable::FirstDcsInverted ? m_index - ToneTable::InvertedOffset : m_index;
    return dcsCodes()[normal - ToneTable::FirstDcs];
}

int Tone::userSlot() const
{
    return UserToneSlots::slotOf(m_index);
}

Tone::Polarity Tone::polarity() const
{
    return m_index >= ToneTable::FirstDcsInverted ? Polarity::Inverted : Polarity::Normal;
}

QString Tone::name(const QString &noneText) const
{
    return m_index == 0 ? noneText : namesInEnglish().name(m_index);
}
