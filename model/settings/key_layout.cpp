/*
 * Moves the key functions between the image's 4-bit fields and list positions, and finds functions
 * given to several keys. An array index is a key (0 = P1), its value a function code.
 */
#include "model/settings/key_layout.h"

#include "model/texts/settings_text_ids.h"
#include "model/texts/text_table.h"

namespace KeyLayout {
namespace {

// "TDR" and "1750Hz" are no table texts (0).
constexpr int FunctionTextIds[FunctionCount]
    = {TextId::ScanAddDelete, TextId::FMRadio, 0, 0, TextId::FlashLight, TextId::ChangeABFreq};
constexpr int StoreOrder[KeyCount] = {1, 0, 3, 2};

} // namespace

Keys readKeys(const MemoryImage &image)
{
    Keys keys;
    for (int key = 0; key < KeyCount; ++key) {
        const int code = static_cast<int>(ImageMap::Option::Key[key].read(image));
        // Codes 6 to 15 fit the field but have no name, so they must not reach the lists.
        keys[key] = code < FunctionCount ? code : 0;
    }
    return keys;
}

void storeKeys(MemoryImage &image, const Keys &keys)
{
    for (int key : StoreOrder) {
        if (keys[key] != NoSelection)
            ImageMap::Option::Key[key].write(image, static_cast<unsigned>(keys[key]));
    }
}

QList<QList<int>> sameFunctions(const Keys &keys)
{
    QList<QList<int>> groups;
    // Keys {1, 4, 1, 4} give the groups {0, 2} and {1, 3}, ordered by function code. NoSelection
    // is -1 and matches no function.
    for (int function = 0; function < FunctionCount; ++function) {
        QList<int> group;
        for (int key = 0; key < KeyCount; ++key) {
            if (keys[key] == function)
                group.append(key);
        }
        if (group.size() > 1)
            groups.append(group);
    }
    return groups;
}

// "TDR" and "1750Hz" read the same in both languages.
QStringList functionNames(const TextTable &texts, int language)
{
    QStringList names;
    for (int code = 0; code < FunctionCount; ++code) {
        const int id = FunctionTextIds[code];
        // Only codes 2 and 3 have id 0, so whatever is not 2 here is 3.
        names.append(id ? texts.text(id, language) : (code == 2 ? u"TDR"_qs : u"1750Hz"_qs));
    }
    return names;
}

} // namespace KeyLayout
