#include "model/texts/text_table.h"

#include "model/texts/text_ids.h"

#include <QDir>
#include <QTranslator>
#include <QtGlobal>
#include <algorithm>
#include <charconv>
#include <mutex>
#include <unordered_map>
#include <vector>

// The compiled message files of every language, once per process: the texts never change
// while the program runs, and every workspace and command reads the same ones. A language's
// file is loaded when its first text is asked for, so that a start in one language does not
// pay for the others.
class TextCatalogue
{
public:
    explicit TextCatalogue(const QString &folder);

    // The text of the language's own message file; a null text when it has none.
    QString ownText(int textId, int language) const;
    int count() const { return int(codes.size()); }

    QStringList codes;

private:
    const QTranslator &translator(int language) const;

    QString m_folder;
    // A language's message file and the texts already looked up in it: a command or a window
    // asks for the same texts again and again (a word for every channel), and a look-up in the
    // file costs far more than one in the table.
    struct Loaded
    {
        std::once_flag once;
        QTranslator translator;
        std::mutex textsLock;
        std::unordered_map<int, QString> texts;
    };
    std::unique_ptr<Loaded[]> m_loaded;
};

// English first and Chinese second, the numbers settings saved before other languages existed
// keep; the rest by locale name.
static QStringList orderedCodes(QStringList codes)
{
    std::sort(codes.begin(), codes.end(), [](const QString &a, const QString &b) {
        const auto rank = [](const QString &code) {
            return code == u"en" ? 0 : code.startsWith(u"zh") ? 1 : 2;
        };
        return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
    });
    return codes;
}

TextCatalogue::TextCatalogue(const QString &folder)
    : m_folder(folder)
{
    // The names are matched by hand: a name filter would compile a pattern, which loads and
    // maps the regular expression library at every start for one folder listing.
    QStringList found;
    for (const QString &file : QDir(folder).entryList(QDir::Files)) {
        if (file.startsWith(u"zr47_") && file.endsWith(u".qm"))
            found.append(file.mid(5, file.size() - 8));
    }
    codes = orderedCodes(found);
    m_loaded = std::make_unique<Loaded[]>(std::size_t(codes.size()));
    Q_ASSERT_X(!codes.isEmpty() && codes.first() == u"en", "TextTable", "English texts missing");
}

const QTranslator &TextCatalogue::translator(int language) const
{
    Loaded &entry = m_loaded[std::size_t(language)];
    std::call_once(entry.once, [&] {
        const bool loaded
            = entry.translator.load(QStringLiteral("%1/zr47_%2.qm").arg(m_folder, codes[language]));
        Q_ASSERT_X(loaded, "TextTable", qPrintable(codes[language]));
    });
    return entry.translator;
}

QString TextCatalogue::ownText(int textId, int language) const
{
    if (language < 0 || language >= count())
        return {};
    Loaded &entry = m_loaded[std::size_t(language)];
    {
        const std::lock_guard<std::mutex> locked(entry.textsLock);
        if (const auto found = entry.texts.find(textId); found != entry.texts.end())
            return found->second;
    }
    char id[12];
    const auto end = std::to_chars(id, id + sizeof id - 1, textId).ptr;
    *end = '\0';
    QString text = translator(language).translate(nullptr, id);
    const std::lock_guard<std::mutex> locked(entry.textsLock);
    entry.texts.emplace(textId, text);
    return text;
}

static std::shared_ptr<const TextCatalogue> compiledCatalogue()
{
    static const std::shared_ptr<const TextCatalogue> catalogue = [] {
        Q_INIT_RESOURCE(zr47translations);
        return std::make_shared<const TextCatalogue>(QStringLiteral(":/zr47/translations"));
    }();
    return catalogue;
}

TextTable::TextTable()
    : m_catalogue(compiledCatalogue())
{
}

TextTable::TextTable(const QString &folder)
    : m_catalogue(std::make_shared<const TextCatalogue>(folder))
{
}

QString TextTable::text(int textId, int language) const
{
    QString text = m_catalogue->ownText(textId, language);
    if (text.isNull() && language != 0)
        text = m_catalogue->ownText(textId, 0);
    Q_ASSERT_X(!text.isNull(), "LoadText", qPrintable(QString::number(textId)));
    return text;
}

bool TextTable::contains(int textId, int language) const
{
    return !m_catalogue->ownText(textId, language).isNull();
}

QStringList TextTable::languageCodes() const
{
    return m_catalogue->codes;
}

int TextTable::languageCount() const
{
    return m_catalogue->count();
}

std::optional<int> TextTable::languageOf(QStringView localeName) const
{
    QString name = localeName.toString();
    name.replace(u'-', u'_');
    const QStringList &codes = m_catalogue->codes;
    for (const QString &candidate : {name, name.section(u'_', 0, 0)}) {
        for (qsizetype language = 0; language < codes.size(); ++language) {
            if (!candidate.isEmpty()
                && codes[language].compare(candidate, Qt::CaseInsensitive) == 0)
                return int(language);
        }
    }
    return std::nullopt;
}

std::optional<int> TextTable::languageCoded(const QString &code) const
{
    const qsizetype language = m_catalogue->codes.indexOf(code);
    return language < 0 ? std::nullopt : std::optional<int>(int(language));
}

QString TextTable::languageList() const
{
    QStringList entries;
    for (int language = 0; language < languageCount(); ++language)
        entries.append(QStringLiteral("%1 (%2)").arg(
            m_catalogue->codes[language], text(TextId::LanguageOwnName, language)));
    return entries.join(u", "_qs);
}
