#include "model/formats/eliminator.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {

constexpr int MaxPasses = 255;
// A pass that removes this many bytes is applied even when its output is longer.
constexpr qsizetype AlwaysApplyCount = 1100;
// A pass begins with F, the length of its code section counted from offset 3; the section
// starts with B and its count K (four bytes), so the code bytes start at offset 7.
constexpr qsizetype LengthSize = 3;
constexpr qsizetype CodeSectionStart = 4;
constexpr qsizetype PassHeaderSize = LengthSize + CodeSectionStart;
// A bitmap code covers a group of seven positions; a run code covers 7 to 133 literals and
// one eliminated byte; the code 0xFF covers 134 literals alone.
constexpr int GroupSize = 7;
constexpr int LongRun = 134;
constexpr quint8 RunFlag = 0x80;
constexpr quint8 LongRunCode = 0xFF;

void appendNumber(QByteArray &out, qsizetype value)
{
    out.append(static_cast<char>((value >> 16) & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
    out.append(static_cast<char>(value & 0xFF));
}

qsizetype readNumber(QByteArrayView in, qsizetype at)
{
    return (qsizetype(quint8(in[at])) << 16) | (qsizetype(quint8(in[at + 1])) << 8)
        | qsizetype(quint8(in[at + 2]));
}

struct Eliminated
{
    quint8 value;
    qsizetype count;
};

// The most frequent byte value; ties go to the higher value, an empty input gives 0xFF.
Eliminated mostFrequent(QByteArrayView input)
{
    std::array<qsizetype, 256> counts {};
    for (char c : input)
        ++counts[quint8(c)];
    Eliminated best {0, 0};
    for (int value = 0; value < 256; ++value) {
        if (counts[value] >= best.count)
            best = {quint8(value), counts[value]};
    }
    return best;
}

// One compression pass: the pass output, or nothing when the pass does not pay off and
// compression stops there.
std::optional<QByteArray> eliminatePass(QByteArrayView input)
{
    const auto [b, k] = mostFrequent(input);
    QByteArray codes;
    codes.append(static_cast<char>(b));
    appendNumber(codes, k);
    QByteArray literals;
    literals.reserve(input.size() - k);

    qsizetype j = 0;
    qsizetype seen = 0;
    int g = 0; // position in the current group or run
    int bitmap = 0;
    while (seen < k) {
        const quint8 byte = quint8(input[j]);
        if (byte == b) {
            if (g >= GroupSize) {
                codes.append(static_cast<char>((g - GroupSize) | RunFlag));
                bitmap = 0;
                g = -1;
            } else {
                bitmap |= 1 << (GroupSize - 1 - g);
            }
            ++seen;
        } else {
            literals.append(static_cast<char>(byte));
        }
        ++j;
        ++g;
        // A group of seven literals carries on as a run instead of taking a bitmap code.
        if (g == GroupSize && bitmap != 0) {
            codes.append(static_cast<char>(bitmap));
            bitmap = 0;
            g = 0;
        } else if (g == LongRun) {
            codes.append(static_cast<char>(LongRunCode));
            g = 0;
        }
    }
    if (bitmap != 0)
        codes.append(static_cast<char>(bitmap));
    literals.append(input.sliced(j));

    const qsizetype f = codes.size();
    const qsizetype outputSize = LengthSize + f + literals.size();
    if (outputSize > input.size() + 1 && k < AlwaysApplyCount)
        return std::nullopt;
    QByteArray output;
    output.reserve(outputSize);
    appendNumber(output, f);
    output.append(codes);
    output.append(literals);
    return output;
}

// Reads one pass back. Every read is checked against the bytes that are there. The output
// length follows from the header, so it is checked against the bound first and then written
// in place, without growing a buffer byte by byte: a container at the bound costs at most a
// few hundred thousand simple steps.
class PassReader
{
public:
    PassReader(QByteArrayView input, qsizetype longest)
        : m_input(input)
        , m_longest(longest)
    {
    }

    Result<QByteArray> restore()
    {
        if (m_input.size() < PassHeaderSize)
            return Failure {u"pass header cut short"_qs};
        const qsizetype f = readNumber(m_input, 0);
        if (f < CodeSectionStart || LengthSize + f > m_input.size())
            return Failure {u"code section reaches outside the data"_qs};
        m_codeEnd = LengthSize + f;
        m_literal = m_codeEnd;
        m_b = static_cast<char>(m_input[3]);
        m_k = readNumber(m_input, 4);
        // Each code byte places at most seven eliminated bytes.
        if (m_k > GroupSize * (f - CodeSectionStart))
            return Failure {u"more eliminated bytes than the code section can place"_qs};
        const qsizetype outputSize = m_input.size() - m_codeEnd + m_k;
        if (outputSize > m_longest)
            return Failure {
                u"pass output of %1 bytes, more than %2"_qs.arg(outputSize).arg(m_longest)};
        m_output = QByteArray(outputSize, Qt::Uninitialized);
        m_out = m_output.data();
        if (const auto failure = readCodes())
            return Failure {*failure};
        // Every eliminated byte is placed, so the remaining literals fill the output exactly.
        copyLiterals(m_input.size() - m_literal);
        Q_ASSERT(m_written == outputSize);
        return std::move(m_output);
    }

private:
    std::optional<QString> readCodes()
    {
        qsizetype code = PassHeaderSize;
        while (m_produced < m_k) {
            if (code == m_codeEnd)
                return u"code section ends early"_qs;
            const quint8 c = quint8(m_input[code++]);
            const bool placed = (c & RunFlag) ? restoreRun(c) : restoreGroup(c);
            if (!placed)
                return u"literals end early"_qs;
        }
        return std::nullopt;
    }

    bool restoreRun(quint8 code)
    {
        const int run = (code & 0x7F) + GroupSize;
        if (run > m_input.size() - m_literal)
            return false;
        copyLiterals(run);
        if (run != LongRun) {
            m_out[m_written++] = m_b;
            ++m_produced;
        }
        return true;
    }

    bool restoreGroup(quint8 bitmap)
    {
        // Locals, not members: a store through a char pointer may alias any member, which
        // would make the compiler reload them all after every byte.
        const char b = m_b;
        char *out = m_out + m_written;
        const char *literal = m_input.data() + m_literal;
        const char *const literalEnd = m_input.data() + m_input.size();
        qsizetype toPlace = m_k - m_produced;
        bool complete = true;
        for (int bit = GroupSize - 1; bit >= 0 && toPlace > 0; --bit) {
            if (bitmap & (1 << bit)) {
                *out++ = b;
                --toPlace;
            } else if (literal == literalEnd) {
                complete = false;
                break;
            } else {
                *out++ = *literal++;
            }
        }
        m_written = out - m_out;
        m_literal = literal - m_input.data();
        m_produced = m_k - toPlace;
        return complete;
    }

    // `count` literals, which the caller has checked are there.
    void copyLiterals(qsizetype count)
    {
        std::memcpy(m_out + m_written, m_input.data() + m_literal, size_t(count));
        m_written += count;
        m_literal += count;
    }

    QByteArrayView m_input;
    qsizetype m_longest;
    QByteArray m_output;
    char *m_out = nullptr;
    qsizetype m_written = 0;
    qsizetype m_codeEnd = 0;
    qsizetype m_literal = 0;
    char m_b = 0;
    qsizetype m_k = 0;
    qsizetype m_produced = 0;
};

Result<QByteArray> restorePass(QByteArrayView input, qsizetype longest)
{
    return PassReader(input, longest).restore();
}

} // namespace

Result<QByteArray> compressData(QByteArrayView data)
{
    if (data.size() > EliminatorMaxSize)
        return Failure {u"data too long to compress"_qs};
    QByteArray current = data.toByteArray();
    int passes = 0;
    while (std::optional<QByteArray> next = eliminatePass(current)) {
        if (passes == MaxPasses)
            return Failure {u"data would need more than 255 compression passes"_qs};
        if (next->size() > EliminatorMaxSize)
            return Failure {u"data too long to compress"_qs};
        current = std::move(*next);
        ++passes;
    }
    current.append(static_cast<char>(passes));
    return current;
}

Result<QByteArray> decompressData(QByteArrayView container, qsizetype longest)
{
    longest = std::min(longest, EliminatorMaxSize);
    if (container.isEmpty())
        return Failure {u"no pass count"_qs};
    if (container.size() - 1 > longest)
        return Failure {
            u"container data of %1 bytes, more than %2"_qs.arg(container.size() - 1).arg(longest)};
    const int passes = quint8(container.back());
    QByteArray current = container.first(container.size() - 1).toByteArray();
    for (int pass = 1; pass <= passes; ++pass) {
        Result<QByteArray> restored = restorePass(current, longest);
        if (!restored)
            return Failure {u"pass %1 of %2: %3"_qs.arg(pass).arg(passes).arg(restored.error())};
        current = std::move(restored).value();
    }
    return current;
}
