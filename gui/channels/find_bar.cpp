#include "gui/channels/find_bar.h"

#include "model/edits/workspace.h"
#include "model/texts/channel_window_text_ids.h"
#include "model/texts/text_ids.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

FindBar::FindBar(Workspace &workspace, QWidget *parent)
    : QWidget(parent)
    , m_workspace(workspace)
{
    setObjectName(u"FindBar"_qs);
    m_label = new QLabel(this);
    m_box = new QLineEdit(this);
    m_box->setObjectName(u"FindText"_qs);
    m_label->setBuddy(m_box);
    m_next = new QToolButton(this);
    m_previous = new QToolButton(this);
    connect(m_box, &QLineEdit::returnPressed, this, [this] { request(false); });
    connect(m_next, &QToolButton::clicked, this, [this] { request(false); });
    connect(m_previous, &QToolButton::clicked, this, [this] { request(true); });

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_label);
    layout->addWidget(m_box, 1);
    layout->addWidget(m_next);
    layout->addWidget(m_previous);
    setInterfaceTexts();
    hide();
}

QString FindBar::searchText() const
{
    return m_box->text();
}

void FindBar::openBar()
{
    show();
    m_box->setFocus(Qt::ShortcutFocusReason);
    m_box->selectAll();
}

void FindBar::setInterfaceTexts()
{
    const auto text = [this](int id) {
        return m_workspace.loadText(id);
    };
    m_label->setText(text(TextId::FindLabel));
    m_box->setAccessibleName(QString(m_label->text()).remove(u'&'));
    m_next->setText(text(TextId::MenuFindNext));
    m_next->setAccessibleName(QString(m_next->text()).remove(u'&'));
    m_previous->setText(text(TextId::MenuFindPrevious));
    m_previous->setAccessibleName(QString(m_previous->text()).remove(u'&'));
}

void FindBar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        emit closed();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & Qt::ShiftModifier)) {
        request(true);
        return;
    }
    QWidget::keyPressEvent(event);
}

void FindBar::request(bool backwards)
{
    if (!m_box->text().trimmed().isEmpty())
        emit findRequested(m_box->text(), backwards);
}
