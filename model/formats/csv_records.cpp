#include "model/formats/csv_records.h"

#include <QStringDecoder>

namespace CsvRecords {

namespace {

// Walks the text once; `record.line` is the line its first field starts on.
class Parser
{
public:
    explicit Parser(const QString &text)
        : m_text(text)
    {
    }

    Result<QList<Record>, Error> run()
    {
        while (m_at < m_text.size()) {
            Record record {m_line, {}};
            if (!readRecord(record.fields))
                return Failure {Error {Error::Kind::BadQuoting, record.line}};
            if (!(record.fields.size() == 1 && record.fields.first().isEmpty()))
                m_records.append(record);
        }
        return m_records;
    }

private:
    bool readRecord(QStringList &fields)
    {
        for (;;) {
            QString field;
            if (!readField(field))
                return false;
            fields.append(field);
            if (m_at >= m_text.size())
                return true;
            const QChar c = m_text.at(m_at++);
            if (c == u',')
                continue;
            if (c == u'\r' && m_at < m_text.size() && m_text.at(m_at) == u'\n')
                ++m_at;
            ++m_line;
            return true;
        }
    }

    // Stops before the separator or line end that follows the field.
    bool readField(QString &field)
    {
        if (m_at < m_text.size() && m_text.at(m_at) == u'"')
            return readQuoted(field);
        const qsizetype start = m_at;
        while (m_at < m_text.size()) {
            const QChar c = m_text.at(m_at);
            if (c == u',' || c == u'\n' || c == u'\r')
                break;
            if (c == u'"')
                return false;
            ++m_at;
        }
        field = m_text.sliced(start, m_at - start);
        return true;
    }

    bool readQuoted(QString &field)
    {
        ++m_at;
        while (m_at < m_text.size()) {
            const QChar c = m_text.at(m_at++);
            if (c == u'\n')
                ++m_line;
            if (c != u'"') {
                field += c;
                continue;
            }
            if (m_at < m_text.size() && m_text.at(m_at) == u'"') {
                field += c;
                ++m_at;
                continue;
            }
            const QChar next = m_at < m_text.size() ? m_text.at(m_at) : QChar(u'\n');
            return next == u',' || next == u'\n' || next == u'\r';
        }
        return false;
    }

    const QString &m_text;
    qsizetype m_at = 0;
    int m_line = 1;
    QList<Record> m_records;
};

} // namespace

Result<QList<Record>, Error> parse(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return Failure {Error {Error::Kind::NotUtf8, 0}};
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return Parser(text).run();
}

QString line(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &field : fields) {
        if (field.contains(u',') || field.contains(u'"') || field.contains(u'\n')
            || field.contains(u'\r')) {
            QString doubled = field;
            quoted.append(u'"' + doubled.replace(u"\""_qs, u"\"\""_qs) + u'"');
        } else {
            quoted.append(field);
        }
    }
    return quoted.join(u',') + u"\r\n"_qs;
}

} // namespace CsvRecords
