#include "gui/widgets/character_filter.h"

#include <QLineEdit>

namespace {

constexpr int QLineEditDefaultMaxLength = 32767;

} // namespace

CharacterFilter::CharacterFilter(Rule rule, int maxLength, QObject *parent)
    : QValidator(parent)
    , m_rule(std::move(rule))
    , m_maxLength(maxLength)
{
}

// QLineEdit cuts an insertion to its maximum length before a validator sees it, so pasting
// "ab1234" into a four-digit box would keep "12"; the filter counts only what it keeps.
void CharacterFilter::install(QLineEdit *box, Rule rule)
{
    box->setValidator(new CharacterFilter(std::move(rule), box->maxLength(), box));
    box->setMaxLength(QLineEditDefaultMaxLength);
}

// The caret stays after the same kept characters. When the kept text is still too long, the
// characters just before the caret go, which are the ones that came in last: a full box takes
// no more, as with a maximum length.
QValidator::State CharacterFilter::validate(QString &text, int &position) const
{
    QString kept;
    kept.reserve(text.size());
    int caret = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar taken = m_rule(text.at(i));
        if (taken.isNull())
            continue;
        kept.append(taken);
        if (i < position)
            ++caret;
    }
    const qsizetype excess = kept.size() - m_maxLength;
    if (excess > 0) {
        const qsizetype from = qMax<qsizetype>(0, caret - excess);
        kept.remove(from, excess);
        caret = static_cast<int>(from);
    }
    text = kept;
    position = caret;
    return Acceptable;
}
