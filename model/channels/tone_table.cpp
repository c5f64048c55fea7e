/*
 * Builds the names of the squelch tones in index order and finds the index of a name. The names
 * that do not depend on the language are assembled once from the two code lists below, and a table
 * starts as an implicitly shared copy of them in which just entry 0 is replaced. A lookup tests
 * the table's own entry 0 first and then a hash common to all tables, so a change of language
 * never rebuilds that hash.
 */
#include "model/channels/tone_table.h"

#include <QHash>

namespace {

// The order fixes the indexes: position p here is tone table index p + 1, so "88.5" at position 8
// has index 9.
const char *const ctcssTones[] = {
    "67.0",
    "69.3",
    "71.9",
    "74.4",
    "77.0",
    "79.7",
    "82.5",
    "85.4",
    "88.5",
    "91.5",
    "94.8",
    "97.4",
    "100.0",
    "103.5",
    "107.2",
    "110.9",
    "114.8",
    "118.8",
    "123.0",
    "127.3",
    "131.8",
    "136.5",
    "141.3",
    "146.2",
    "151.4",
    "156.7",
    "159.8",
    "162.2",
    "165.5",
    "167.9",
    "171.3",
    "173.8",
    "177.3",
    "179.9",
    "183.5",
    "186.2",
    "189.9",
    "192.8",
    "196.6",
    "199.5",
    "203.5",
    "206.5",
    "210.7",
    "218.1",
    "225.7",
    "229.1",
    "233.6",
    "241.8",
    "250.3",
    "254.1",
};

// Position p is index 67 + p with normal polarity and 190 + p inverted, so "023" at position 1
// gives 68 and 191. The leading zeros are part of the names.
const char *const dcsCodes[] = {
    "017",
    "023",
    "025",
    "026",
    "031",
    "032",
    "036",
    "043",
    "047",
    "050",
    "051",
    "053",
    "054",
    "065",
    "071",
    "072",
    "073",
    "074",
    "114",
    "115",
    "116",
    "122",
    "125",
    "131",
    "132",
    "134",
    "143",
    "145",
    "152",
    "155",
    "156",
    "162",
    "165",
    "172",
    "174",
    "205",
    "212",
    "223",
    "225",
    "226",
    "243",
    "244",
    "245",
    "246",
    "251",
    "252",
    "255",
    "261",
    "263",
    "265",
    "266",
    "271",
    "274",
    "306",
    "311",
    "315",
    "325",
    "331",
    "332",
    "343",
    "346",
    "351",
    "356",
    "364",
    "365",
    "371",
    "411",
    "412",
    "413",
    "423",
    "431",
    "432",
    "445",
    "446",
    "452",
    "454",
    "455",
    "462",
    "464",
    "465",
    "466",
    "503",
    "506",
    "516",
    "523",
    "526",
    "532",
    "546",
    "565",
    "606",
    "612",
    "624",
    "627",
    "631",
    "632",
    "645",
    "654",
    "662",
    "664",
    "703",
    "712",
    "723",
    "731",
    "732",
    "734",
    "743",
    "754",
};

QString slotName(const char *prefix, int slot, const char *suffix)
{
    return QString::fromLatin1(prefix) + QString::number(slot).rightJustified(3, u'0')
        + QString::fromLatin1(suffix);
}

// Adds 107 codes and then 16 slots, 123 names a call, so the two polarities of one code lie
// ToneTable::InvertedOffset apart.
void appendDcs(QStringList &names, const char *suffix)
{
    for (const char *code : dcsCodes)
        names.append(QLatin1Char('D') + QString::fromLatin1(code) + QString::fromLatin1(suffix));
    for (int slot = 1; slot <= 16; ++slot)
        names.append(slotName("DT", slot, suffix));
}

// The names after "none", which are the same in every table: built once and shared by every
// table (a workspace builds one for each language).
const QStringList &fixedNames()
{
    static const QStringList fixed = [] {
        QStringList names;
        names.reserve(ToneTable::Count);
        // Holds place 0 for the text of no tone, so that list positions equal tone table indexes.
        names.append(QString());
        for (const char *tone : ctcssTones)
            names.append(QString::fromLatin1(tone));
        for (int slot = 1; slot <= 16; ++slot)
            names.append(slotName("QT", slot, ""));
        appendDcs(names, "N");
        appendDcs(names, "I");
        Q_ASSERT(names.size() == ToneTable::Count);
        return names;
    }();
    return fixed;
}

// The index of each fixed name, built when a name is first looked up: printing a grid never
// needs it.
const QHash<QString, int> &fixedIndex()
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> built;
        built.reserve(ToneTable::Count);
        const QStringList &names = fixedNames();
        // Insertion replaces an equal key, so counting down leaves the lowest index for a repeated
        // name. Entry 0 stays out because its text differs between tables.
        for (int i = ToneTable::Count - 1; i >= 1; --i)
            built.insert(names.at(i), i);
        return built;
    }();
    return index;
}

} // namespace

ToneTable::ToneTable(const QString &noneText)
    : m_names(fixedNames())
{
    m_names[0] = noneText;
}

void ToneTable::setNoneText(const QString &noneText)
{
    m_names[0] = noneText;
}

int ToneTable::indexOf(const QString &name) const
{
    if (name == m_names.at(0))
        return 0;
    return fixedIndex().value(name, -1);
}
