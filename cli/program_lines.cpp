/*
 * Filters bytes through a small state machine that inserts the program's name where a line's text
 * begins. The state is kept between writes, so a line that arrives in several pieces is named
 * once.
 */
#include "cli/program_lines.h"

ProgramLines::ProgramLines(const QByteArray &program, std::FILE *stream)
    : m_prefix(program + ": ")
    , m_stream(stream)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 ProgramLines::writeData(const char *data, qint64 size)
{
    QByteArray written;
    written.reserve(size + m_prefix.size());
    for (qint64 i = 0; i < size; ++i) {
        const char c = data[i];
        switch (m_state) {
        case State::Escape:
            m_state = c == '[' ? State::ControlSequence : State::LineStart;
            break;
        case State::ControlSequence:
            // Parameters and intermediates lie below 0x40; the final byte ends the sequence.
            if (c >= 0x40 && c <= 0x7E)
                m_state = State::LineStart;
            break;
        case State::LineStart:
            if (c == '\x1b') {
                m_state = State::Escape;
            } else if (c != '\r' && c != '\n') {
                // For "\r", ESC "[K" and "50%", the first four bytes leave the state at LineStart
                // and the name lands before the "5". Empty lines get no name.
                written.append(m_prefix);
                m_state = State::Text;
            }
            break;
        case State::Text:
            if (c == '\n' || c == '\r')
                m_state = State::LineStart;
            break;
        }
        written.append(c);
    }
    std::fwrite(written.constData(), 1, static_cast<size_t>(written.size()), m_stream);
    std::fflush(m_stream);
    return size;
}
