#include "model/formats/file_replacement.h"

#include "model/texts/format_text_ids.h"
#include "model/texts/text_table.h"

#include <QFile>
#include <QSaveFile>
#include <sys/stat.h>

namespace {

// Whether saving may put a new file at `path`: nothing is there yet, or a regular file (also
// through a symbolic link). Paths the system cannot look at are left to the save itself,
// which then reports the system's reason.
bool isReplaceable(const QString &path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return true;
    return S_ISREG(status.st_mode);
}

} // namespace

Result<void> commitSaveFile(QSaveFile &file, QByteArrayView bytes)
{
    // Unbuffered, so that the system refuses a write (a full disk, a file-size limit) at the
    // write itself and says why. Buffered, the refusal would come at the final flush inside
    // commit(), which in Qt 6.4 still renames the short file over the old one and reports
    // success; a short write would give no reason at all.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure {file.errorString()};
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            // The temporary file is removed with the save file; the old file is never touched.
            file.cancelWriting();
            return Failure {reason};
        }
        done += written;
    }
    if (!file.commit())
        return Failure {file.errorString()};
    return {};
}

Result<void> replaceFile(const QString &path, QByteArrayView bytes, int language)
{
    // Replacing a device, a FIFO or a socket would put a regular file in its place (as root
    // even in /dev), and a folder cannot hold the data.
    if (!isReplaceable(path))
        return Failure {TextTable().text(TextId::NotRegularFile, language)};
    QSaveFile file(path);
    return commitSaveFile(file, bytes);
}
