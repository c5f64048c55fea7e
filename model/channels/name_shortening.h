#pragma once

#include <QHash>
#include <QString>

// How a channel name from a list (an import, a paste, a YAML text, a command line) becomes the
// five characters the radio shows. Plain truncation makes channels that differ only past the
// fifth character look the same on the radio (H-TAC1 ... H-TAC7 all "H-TAC"), so the rule
// first drops what carries the least meaning:
//  1. characters the radio cannot show (spaces, punctuation other than "-", anything outside
//     its alphabet); lower case becomes upper case;
//  2. while longer than five: separators ("-"), from the end;
//  3. while longer than five: vowels from the end of the letter part, never the first
//     character, the trailing digits kept whole (TMOOK3 -> TMOK3, VTAC12 -> VTC12);
//  4. only then the letter part is cut so that the trailing digits still fit (STATION12 ->
//     STT12); a name of digits alone, or digits too long to keep, is cut at five.
// A name that fits after step 1 is never changed further.
namespace NameShortening {

enum class Mode {
    Shorten, // the rule above
    Cut, // plain truncation after step 1, for users who want the old behaviour
};

struct Shortened
{
    QString name; // at most five characters of the radio's alphabet
    QString showable; // the given name after step 1, before any shortening
    bool droppedSpacesOnly = false; // step 1 dropped characters, all of them spaces
    bool droppedOthers = false; // step 1 dropped characters other than spaces
    bool shortened = false; // steps 2-4 (or the cut) changed the showable name
};

Shortened shorten(const QString &given, Mode mode = Mode::Shorten);

// Keeps the names of one import distinct: when a name would become equal to one taken before
// it (by an earlier row, or by a channel that keeps its place) while the two came from
// different names, the later one's last character is replaced by the first digit or letter
// that gives a name not yet used; equal source names stay equal.
class DistinctNames
{
public:
    // A name already on the radio that stays, as its own source.
    void keep(const QString &storedName);

    struct Taken
    {
        Shortened shortened;
        bool madeDistinct = false; // the name differs from the shortened one to stay distinct
    };
    Taken take(const QString &given, Mode mode = Mode::Shorten);

private:
    QString distinctFrom(const QString &name) const;

    QHash<QString, QString> m_sourceOfName; // a name taken -> the showable source it came from
};

} // namespace NameShortening
