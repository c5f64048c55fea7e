#include "cli/standard_output.h"

#include "cli/cli_command.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

StandardOutput::StandardOutput()
{
    // Past a file size limit a write then fails with "File too large" instead of the kernel
    // ending the program, so the failure is reported like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // With descriptor 1 closed, the next file the program opened would take its number and
    // receive the output: /dev/null holds the number instead, and a write is told as failed.
    m_closed = ::fcntl(STDOUT_FILENO, F_GETFD) == -1;
    if (m_closed)
        ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    m_stream.setDevice(this);
}

qint64 StandardOutput::writeData(const char *data, qint64 size)
{
    if (m_closed) {
        m_error = EBADF;
        return -1;
    }
    errno = 0;
    if (std::fwrite(data, 1, static_cast<size_t>(size), stdout) == static_cast<size_t>(size))
        return size;
    if (m_error == 0)
        m_error = errno != 0 ? errno : EIO;
    return -1;
}

int StandardOutput::finish(int exitCode, QTextStream &err)
{
    m_stream.flush();
    errno = 0;
    if (std::fflush(stdout) != 0 && m_error == 0)
        m_error = errno != 0 ? errno : EIO;
    if (m_error == 0 && std::ferror(stdout))
        m_error = EIO;
    if (m_error == 0)
        return exitCode;
    err << u"writing standard output failed: "_qs << QString::fromLocal8Bit(std::strerror(m_error))
        << u'\n';
    return exitCode == CliCommand::Success ? CliCommand::Failed : exitCode;
}
