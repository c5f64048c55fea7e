#pragma once

#include "model/common/result.h"
#include "model/image/memory_image.h"

#include <QByteArray>
#include <QList>
#include <QString>

class Workspace;

// The whole radio as a readable YAML text: the format number, the model, the optional features,
// both VFOs, the keys, the user tone table, the message and the programmed channels, each value in
// the English words of the windows (`tot: 3m`, `freq: 145.50000`, whatever the interface language)
// and commented with its caption in the workspace's language, in a fixed order and layout so that
// one changed value is one changed line. Values a YAML 1.1 reader would take as another type are
// quoted.
//
// Reading a text builds an image over a base: each value is checked and stored as its dialog
// checks and stores it, through the settings script, and only a section (the optional
// features with the VFOs, the keys, the user tones) with a value that differs from the base
// is stored at all; a channel's texts go through the grid's cell rules, and a channel is
// stored only when one of them differs. What the text leaves out, and every section and
// channel whose values all match the base, keeps the base's bytes, so reading a written text
// over the image it came from gives back that image byte for byte.
namespace RadioText {

// The format of the text this program writes; it reads texts of this format and older ones.
inline constexpr int Format = 1;
// A radio text with every channel programmed is some 40 KB; a larger text is refused before
// it is parsed, as parsing a huge one takes memory out of all proportion.
inline constexpr int MaxTextSize = 1024 * 1024;

struct WriteOptions
{
    // The power-on password digits are written only on request; a text without them keeps
    // the base's digits when it is read.
    bool withPassword = false;
};

// The text of the workspace's image, its captions in the workspace's language; or, when the
// YAML module cannot be loaded, why not.
Result<QByteArray> write(const Workspace &workspace, const WriteOptions &options = {});

// Where a text was refused: line and column counted from 1, and why, in the workspace's
// language (the YAML parser's own messages are English).
struct Problem
{
    int line = 1;
    int column = 1;
    QString message;

    // "Line 3, column 7: tot: "9m" is not an entry of its list"
    QString describe(const Workspace &workspace) const;
};

// The image the text makes of the workspace's image, or why the text is refused. With
// `notes`, each value the image holds otherwise than the text gives it (the dialogs' and the
// grid's rules: a rounded frequency, a shortened name, the encode tone added to a decode tone,
// a user tone table stored whole) is said there at its place in the text.
Result<MemoryImage, Problem> read(
    const QByteArray &text, const Workspace &base, QList<Problem> *notes = nullptr);

} // namespace RadioText
