#pragma once

#include <QByteArray>

// The text a PDF reader gives back for the printed glyphs (search, copy, pdftotext) comes from
// each embedded font's ToUnicode map. The toolkit builds that map by taking, for every glyph,
// the lowest code point the font maps to it; the CJK fonts share one glyph between many common
// characters (高, 无, 月, 日, ...) and their Kangxi radicals, so those read back as radicals.
// This rewrites every radical in the maps as the character it stands for. The characters are
// written in the same number of hex digits, so the file's offsets stay as they are.
void mapRadicalsToCharacters(QByteArray &pdf);
