#include "model/texts/text_table.h"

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
    return QString::fromUtf8(field).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

TextTable::TextTable(const QByteArray &tsv)
{
    for (const QByteArray &line : tsv.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        bool ok = false;
        const int id = fields.value(0).toInt(&ok);
        if (!ok || fields.size() < 3)
            continue;
        m_texts.insert(id, unescape(fields.at(1)));
        m_texts.insert(id + 1000, unescape(fields.at(2)));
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
