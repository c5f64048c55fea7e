#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QStringList>
#include <QWidget>

// The access keys (Alt+letter) of a window, to find two controls that answer the same key.
namespace Mnemonics {

// The letter after a single '&' ("&&" is a plain ampersand), in lower case; null when none.
inline QChar of(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return {};
}

// Key letter -> the texts that use it.
using Keys = QMap<QChar, QStringList>;

inline void add(Keys &keys, const QString &text)
{
    if (const QChar key = of(text); !key.isNull())
        keys[key].append(text);
}

// The buttons, check boxes, labels with a buddy and group boxes `window` shows.
inline Keys ofControls(QWidget *window)
{
    Keys keys;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(keys, button->text());
        else if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
            add(keys, label->text());
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            add(keys, group->title());
    }
    return keys;
}

inline Keys ofActions(const QList<QAction *> &actions)
{
    Keys keys;
    for (QAction *action : actions) {
        if (!action->isSeparator() && action->isVisible())
            add(keys, action->text());
    }
    return keys;
}

// "c: &Clone, &Close" for every letter more than one text uses.
inline QStringList clashes(const Keys &keys)
{
    QStringList found;
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        if (it.value().size() > 1)
            found.append(QString(it.key()) + u": "_qs + it.value().join(u", "_qs));
    }
    return found;
}

} // namespace Mnemonics
