#pragma once

#include <QByteArray>

class Workspace;

namespace RadioText {

// The JSON Schema (draft 2020-12) of the radio text: every key of every section and of a
// channel, each with its caption, its allowed entries or its type, characters and range, as
// the English words the text is written in. Editors check and complete a text with it, and
// a text written by write() validates against it.
QByteArray schema(const Workspace &workspace);

} // namespace RadioText
