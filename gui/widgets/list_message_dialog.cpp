/*
 * Builds a dialog that stacks an icon, a text, an optional heading, a list of lines, an optional
 * check box and a row of buttons. The constructor lays everything out from the message, and each
 * button's handler stores its answer before it closes the dialog, so answer() and isChecked() are
 * meant to be read after exec() returns. The list's size hint drives the opening size, which
 * keepOnScreen bounds to the screen at each show.
 */
#include "gui/widgets/list_message_dialog.h"

#include "gui/widgets/screen_fit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

namespace {

// None shares the information pixmap only so that there is a value to return; the constructor
// hides the icon label in that case.
QStyle::StandardPixmap iconPixmap(UiServices::Icon icon)
{
    switch (icon) {
    case UiServices::Icon::Warning:
        return QStyle::SP_MessageBoxWarning;
    case UiServices::Icon::Critical:
        return QStyle::SP_MessageBoxCritical;
    case UiServices::Icon::Question:
        return QStyle::SP_MessageBoxQuestion;
    case UiServices::Icon::Information:
    case UiServices::Icon::None:
        break;
    }
    return QStyle::SP_MessageBoxInformation;
}

// A list that asks for room for its lines, each whole, up to a screenful: the dialog grows to
// show them as far as the screen allows and scrolls the rest.
class WholeLinesList : public QListWidget
{
public:
    using QListWidget::QListWidget;

    static constexpr int ScreenfulOfLines = 25;

    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        // Room for the vertical bar is reserved even when it isn't shown, so that its appearance
        // doesn't cover the end of the longest line.
        const int bar = verticalScrollBar()->sizeHint().width();
        // An empty list still asks for one row, 10 lines ask for 10, and 400 lines ask for 25 and
        // scroll.
        const int lines = qBound(1, count(), ScreenfulOfLines);
        // The first row's height stands for every row; it is -1 in an empty list, where the font
        // height takes over.
        const int rows = lines * qMax(sizeHintForRow(0), fontMetrics().height());
        return {sizeHintForColumn(0) + frame + bar, rows + frame};
    }

    // Three lines at the least, so that the list stays a list on the smallest screen.
    QSize minimumSizeHint() const override
    {
        return {
            fontMetrics().averageCharWidth() * 20, 3 * fontMetrics().height() + 2 * frameWidth()};
    }
};

QLabel *newText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

ListMessageDialog::ListMessageDialog(const UiServices::Message &message,
    QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton defaultButton,
    QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ListMessage"_qs);
    setWindowTitle(message.title);
    auto *grid = new QGridLayout(this);
    auto *icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(
        style()->standardIcon(iconPixmap(message.icon), nullptr, this).pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    icon->setVisible(message.icon != UiServices::Icon::None);
    grid->addWidget(icon, 0, 0, 2, 1);
    QString text = message.text;
    text.replace(u"\r\n"_qs, u"\n"_qs);
    grid->addWidget(newText(text, this), 0, 1);
    QLabel *heading = newText(message.informativeText, this);
    heading->setVisible(!message.informativeText.isEmpty());
    grid->addWidget(heading, 1, 1);

    m_list = new WholeLinesList(this);
    m_list->setObjectName(u"MessageList"_qs);
    m_list->addItems(message.list);
    m_list->setUniformItemSizes(true);
    m_list->setWordWrap(false);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAccessibleName(message.informativeText.isEmpty() ? text : message.informativeText);
    // NoUpdate makes the first line current, so the arrow keys start there, without showing it as
    // selected.
    if (m_list->count())
        m_list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    grid->addWidget(m_list, 2, 0, 1, 2);
    // Spare height goes to the list alone, and spare width to the text column rather than the
    // icon's.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);

    // The check box takes row 3 when there is one and pushes the buttons to row 4; otherwise the
    // buttons take row 3.
    int row = 3;
    if (!message.checkBoxText.isEmpty() && message.checkBoxChecked) {
        m_checkBox = new QCheckBox(message.checkBoxText, this);
        m_checkBox->setChecked(*message.checkBoxChecked);
        grid->addWidget(m_checkBox, row++, 0, 1, 2);
    }
    auto *box = new QDialogButtonBox(buttons, this);
    box->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    grid->addWidget(box, row, 0, 1, 2);
    for (QAbstractButton *button : box->buttons()) {
        const auto which = box->standardButton(button);
        auto *push = qobject_cast<QPushButton *>(button);
        if (push && which == defaultButton) {
            push->setDefault(true);
            push->setFocus();
        }
        // The answer is stored before done() ends exec(). Escape and the title bar's close button
        // click nothing, so m_answer then stays NoButton. Cancel and No reject the dialog; the
        // others, Retry included, accept it.
        connect(button, &QAbstractButton::clicked, this, [this, which] {
            m_answer = which;
            done(which == QDialogButtonBox::Cancel || which == QDialogButtonBox::No ? Rejected
                                                                                    : Accepted);
        });
    }
    keepOnScreen(*this);
}

bool ListMessageDialog::isChecked() const
{
    // False also when the message has no check box, so a caller must know whether there was one.
    return m_checkBox && m_checkBox->isChecked();
}
