#pragma once

#include "model/common/result.h"

#include <QByteArrayView>
#include <QString>

class QSaveFile;

// Replacing a file on disk so that a failure at any point leaves the old file byte for byte:
// the new bytes go to a temporary file beside it (QSaveFile), every write is checked, and only
// then does the temporary file take the old one's place. Errors are the system's description
// ("No space left on device", "File too large"), except the refusal of a special file.

// Writes `bytes` into a save file that is not open yet and commits it.
Result<void> commitSaveFile(QSaveFile &file, QByteArrayView bytes);

// Replaces the file at `path` with `bytes`. A path that exists and is not a regular file (a
// device, a FIFO, a socket, a folder) is left alone and refused with the text table's
// sentence in `language` (0 English, 1 Chinese); a symbolic link to a regular file is
// followed, and the file it names is replaced.
Result<void> replaceFile(const QString &path, QByteArrayView bytes, int language = 0);
