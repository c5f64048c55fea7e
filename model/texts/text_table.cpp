#include "model/texts/text_table.h"

#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QtGlobal>
#include <algorithm>

static QByteArray compiledTable()
{
    Q_INIT_RESOURCE(texts);
    QFile file(QStringLiteral(":/zr47/texts.tsv"));
    const bool opened = file.open(QIODevice::ReadOnly);
    Q_ASSERT_X(opened, "TextTable", "text resource missing");
    return file.readAll();
}

TextTable::TextTable()
    : TextTable(compiledTable())
{
}

static QString unescape(QByteArrayView field)
{
    QString text = QString::fromUtf8(field);
    if (field.contains("\\n"))
        text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return text;
}

// The text up to the next `separator` (all of it when there is none); `rest` keeps what follows.
static QByteArrayView takeUntil(QByteArrayView &rest, char separator)
{
    const qsizetype end = rest.indexOf(separator);
    const QByteArrayView taken = end < 0 ? rest : rest.first(end);
    rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
    return taken;
}

// The table is read at every start before the first window shows, so it is parsed in place
// rather than split into lists of copies.
TextTable::TextTable(const QByteArray &tsv)
{
    const qsizetype lines = tsv.count('\n') + 1;
    m_texts.reserve(2 * lines);
    m_englishIds.reserve(lines);
    for (QByteArrayView rest(tsv); !rest.isEmpty();) {
        QByteArrayView line = takeUntil(rest, '\n');
        if (line.isEmpty() || line.startsWith('#') || line.count('\t') < 2)
            continue;
        bool ok = false;
        const int id = takeUntil(line, '\t').toInt(&ok);
        if (!ok)
            continue;
        m_texts.insert(id, unescape(takeUntil(line, '\t')));
        m_texts.insert(id + 1000, unescape(takeUntil(line, '\t')));
        m_englishIds.append(id);
    }
    std::sort(m_englishIds.begin(), m_englishIds.end());
}

QString TextTable::text(int englishId, int language) const
{
    const auto it = m_texts.constFind(englishId + 1000 * language);
    Q_ASSERT_X(it != m_texts.cend(), "LoadText", qPrintable(QString::number(englishId)));
    return it == m_texts.cend() ? QString() : *it;
}

bool TextTable::contains(int englishId, int language) const
{
    return m_texts.contains(englishId + 1000 * language);
}

QList<int> TextTable::englishIds() const
{
    return m_englishIds;
}
