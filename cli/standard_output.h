#pragma once

#include <QIODevice>
#include <QTextStream>

// Standard output as zr47ctl writes it: the commands write through stream(), or bytes through
// write(), and finish() checks at the end that every byte got out. A full disk, a file size
// limit (whose SIGXFSZ would otherwise end the program unannounced) or a pipe closed by its
// reader while SIGPIPE is ignored would otherwise leave a cut-off result behind an exit status
// of success.
class StandardOutput final : public QIODevice
{
public:
    // Made before anything else opens a file.
    StandardOutput();

    QTextStream &stream() { return m_stream; }
    // Flushes what is left. When any write failed, says so on `err` ("writing standard output
    // failed: No space left on device") and turns a success into a failure (1); another exit
    // status stands.
    int finish(int exitCode, QTextStream &err);

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    QTextStream m_stream;
    bool m_closed = false; // no descriptor 1 at all
    int m_error = 0; // the system's error number of the first write that failed
};
