#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// A squelch tone as a channel refers to it: no tone, one of the 50 standard CTCSS tones, one of
// the 107 standard DCS codes with its polarity, or one of the radio's sixteen user CTCSS or
// sixteen user DCS slots (a DCS slot with its polarity). Its one compact form is its index in
// the tone table (ToneTable), which is what the tone lists show in that order.
class Tone
{
public:
    enum class Kind : quint8 { None, Ctcss, Dcs, UserCtcss, UserDcs };
    enum class Polarity : quint8 { Normal, Inverted };

    constexpr Tone() = default;
    static constexpr Tone none() { return {}; }
    // A standard CTCSS tone by its frequency in tenths of a hertz (885 for 88.5 Hz).
    static std::optional<Tone> ctcss(int decihertz);
    // A standard DCS code by its three octal digits read as a decimal number (23 for D023N).
    static std::optional<Tone> dcs(int code, Polarity polarity);
    // User slot 1..16.
    static std::optional<Tone> userCtcss(int slot);
    static std::optional<Tone> userDcs(int slot, Polarity polarity);

    // The tone of a tone table index 0..312; an index outside the table is no tone.
    static Tone fromIndex(int toneTableIndex);
    // The tone of a tone list name, exactly as name() gives it; nothing for any other text.
    static std::optional<Tone> fromName(const QString &name, const QString &noneText);
    int index() const { return m_index; }

    Kind kind() const;
    bool isNone() const { return m_index == 0; }
    bool isUserSlot() const { return kind() == Kind::UserCtcss || kind() == Kind::UserDcs; }
    // Tenths of a hertz for a standard CTCSS tone, else 0.
    int decihertz() const;
    // The code's octal digits as a decimal number for a standard DCS code, else 0.
    int dcsCode() const;
    // The slot 1..16 of a user tone, else 0.
    int userSlot() const;
    // Inverted only for a DCS code or user DCS slot written with "I".
    Polarity polarity() const;

    // The tone list's name ("88.5", "D023N", "QT005", "DT003I"); no tone is `noneText`, which
    // is the one name that depends on the language.
    QString name(const QString &noneText) const;

    bool operator==(const Tone &) const = default;

private:
    constexpr explicit Tone(int index)
        : m_index(static_cast<quint16>(index))
    {
    }

    quint16 m_index = 0;
};
