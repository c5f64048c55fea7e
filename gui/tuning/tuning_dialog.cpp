/*
 * Runs the radio's tuning window: a tree picks the item, two option pairs pick test frequency and
 * bandwidth, and a slider, a number box and an up-down control show one value. The slider owns
 * that value; the other two write to it, and its changes go through onSliderValue to the session.
 * The session reports back by signals, and its state, together with m_closing, decides the
 * captions and which choices and buttons can be used. From idle the first button starts a run;
 * later it stores, while the second leaves test mode. Closing during a run waits until the session
 * is idle again.
 */
#include "gui/tuning/tuning_dialog.h"

#include "gui/widgets/character_filter.h"
#include "gui/widgets/message_text.h"
#include "gui/widgets/ui_services.h"
#include "gui/widgets/up_down_control.h"
#include "model/edits/workspace.h"
#include "model/link/clone_port.h"
#include "model/link/port_access.h"
#include "model/link/system_port_facts.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"
#include "model/texts/tuning_window_text_ids.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int TreeMinimumWidth = 100; // pixels
// Each child node keeps its TuningItem here as an int, which selectNode casts back. The root
// carries none, so it must not be read as an item.
constexpr int ItemRole = Qt::UserRole;

using State = TuningSession::State;
using TuningProtocol::TuningItem;

// The states in which the buttons read OK and Cancel. updateControls takes the captions from here
// and closeOrCancel its action, so a button that reads Cancel leaves test mode and keeps the
// window open.
bool holdsTestMode(State state)
{
    return state == State::Active || state == State::Adjusting || state == State::Storing
        || state == State::Leaving;
}

} // namespace

TuningDialog::TuningDialog(
    Workspace &workspace, UiServices &ui, QSettings &settings, SerialLink &link, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_workspace(workspace)
    , m_ui(ui)
    , m_settings(settings)
    , m_session(link, TuningProtocol::entryCode(settings))
{
    setModal(true);
    setWindowTitle(workspace.loadText(TextId::TestModeCaption));
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setOpaqueResize(false); // a bar follows the pointer; the panels move on release
    m_splitter->addWidget(buildTree());
    m_splitter->addWidget(buildPanel());
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({150, 360});
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_splitter);

    connect(&m_session, &TuningSession::stateChanged, this, &TuningDialog::onStateChanged);
    connect(&m_session, &TuningSession::valueRead, this, &TuningDialog::onValueRead);
    connect(&m_session, &TuningSession::openFailed, this, &TuningDialog::reportOpenFailure);
    connect(&m_session, &TuningSession::answerLost, this, &TuningDialog::reportLostAnswer);
    // This must follow buildPanel, because selectNode writes to the slider, the number box, the
    // up-down control and the frame title.
    selectNode(m_tree->topLevelItem(0)->child(0));
    updateControls();
}

QWidget *TuningDialog::buildTree()
{
    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumWidth(TreeMinimumWidth);
    m_tree->setAccessibleName(m_workspace.loadText(TextId::TuningItems));
    auto *root = new QTreeWidgetItem(m_tree, {m_workspace.loadText(TextId::TuningItems)});
    // "QT Deviation": a space before a word of a script with letter case; Chinese writes the
    // two together.
    const QString deviationWord = m_workspace.loadText(TextId::Deviation);
    // A letter with case is either upper or lower, so the tests differ: "D" gives true and false,
    // and the space is added. A Chinese character gives false twice and gets none. The empty check
    // comes first because front() needs a character.
    const bool cased = !deviationWord.isEmpty()
        && deviationWord.front().isUpper() != deviationWord.front().isLower();
    const QString deviation = (cased ? u" "_qs : QString()) + deviationWord;
    const std::pair<TuningItem, QString> items[] = {
        {TuningItem::HighPower, m_workspace.loadText(TextId::RFHighPower)},
        {TuningItem::MidPower, m_workspace.loadText(TextId::RFMidPower)},
        {TuningItem::LowPower, m_workspace.loadText(TextId::RFLowPower)},
        {TuningItem::MaxDeviation, m_workspace.loadText(TextId::MaxDeviation)},
        {TuningItem::QtDeviation, u"QT"_qs + deviation},
        {TuningItem::DqtDeviation, u"DQT"_qs + deviation},
    };
    for (const auto &[item, text] : items)
        (new QTreeWidgetItem(root, {text}))->setData(0, ItemRole, static_cast<int>(item));
    m_tree->expandAll();
    // The panel does not exist yet when this is connected, so no item may become current in this
    // method: selectNode would use controls that are not built.
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
        [this](QTreeWidgetItem *node) { selectNode(node); });
    return m_tree;
}

QWidget *TuningDialog::buildPanel()
{
    auto *panel = new QWidget(this);
    // The frame has to exist before buildOptions and buildValueControls run, since both use it as
    // a parent.
    m_valueFrame = new QGroupBox(panel);
    m_valueFrame->installEventFilter(this); // a click on the frame commits the typed value
    m_frequencyFrame = buildOptions(TextId::TestFrequency, m_workspace.loadText(TextId::Low),
        m_workspace.loadText(TextId::High), m_frequencyOptions);
    m_widthFrame
        = buildOptions(TextId::BandwidthColumn, u"25KHz"_qs, u"12.5KHz"_qs, m_widthOptions);
    auto *options = new QHBoxLayout;
    options->addWidget(m_frequencyFrame);
    options->addWidget(m_widthFrame);
    auto *frameLayout = new QVBoxLayout(m_valueFrame);
    frameLayout->addLayout(options);
    frameLayout->addWidget(buildValueControls());
    frameLayout->addStretch();

    m_run = new QPushButton(panel);
    m_close = new QPushButton(panel);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {m_run, m_close}) {
        button->setAutoDefault(false); // Enter moves the focus; it never stores by accident
        buttons->addWidget(button);
    }
    connect(m_run, &QPushButton::clicked, this, &TuningDialog::runOrStore);
    connect(m_close, &QPushButton::clicked, this, &TuningDialog::closeOrCancel);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->addWidget(m_valueFrame, 1);
    layout->addLayout(buttons);
    return panel;
}

// Fills the caller's array of two: index 0 is checked at the start, and runOrStore reads index 1
// as the flag for High or 12.5KHz. Radio buttons exclude one another within one parent, so each
// pair needs a frame of its own.
QGroupBox *TuningDialog::buildOptions(
    int titleId, const QString &first, const QString &second, QRadioButton **options)
{
    auto *frame = new QGroupBox(m_workspace.loadText(titleId), m_valueFrame);
    // Named by its own title: a screen reader would otherwise take the enclosing frame's
    // caption (the tuning item) for both groups.
    frame->setAccessibleName(frame->title());
    auto *layout = new QVBoxLayout(frame);
    options[0] = new QRadioButton(first, frame);
    options[1] = new QRadioButton(second, frame);
    for (int i = 0; i < 2; ++i)
        layout->addWidget(options[i]);
    options[0]->setChecked(true);
    return frame;
}

QGroupBox *TuningDialog::buildValueControls()
{
    auto *frame = new QGroupBox(m_valueFrame);
    frame->setAccessibleName(m_workspace.loadText(TextId::Data));
    m_slider = new QSlider(Qt::Horizontal, frame);
    // The maximum for code 0 is only a starting value; selectNode replaces it with that of the
    // chosen item.
    m_slider->setRange(0, TuningProtocol::valueMaximum(0));
    // The value changes when the handle is let go; while it moves only the text follows.
    m_slider->setTracking(false);
    m_slider->setAccessibleName(m_workspace.loadText(TextId::DataSlider));
    m_valueText = new QLineEdit(u"0"_qs, frame);
    // With digits only and at most three of them, toInt in commitText gives 0 to 999 and cannot
    // overflow.
    m_valueText->setMaxLength(3);
    // Typed, pasted or dropped, the box keeps the digits of what comes in.
    CharacterFilter::install(
        m_valueText, [](QChar c) { return c >= u'0' && c <= u'9' ? c : QChar(); });
    m_valueText->setFixedWidth(m_valueText->fontMetrics().horizontalAdvance(u"0000"_qs) + 12);
    m_valueText->setAccessibleName(m_workspace.loadText(TextId::Data));
    m_valueText->installEventFilter(this);
    m_upDown = new UpDownControl(frame);
    m_upDown->setRange(0, m_slider->maximum());
    m_upDown->setAccessibleName(m_workspace.loadText(TextId::DataUpDown));
    auto *data = new QLabel(m_workspace.loadText(TextId::Data) + u"  :"_qs, frame);
    data->setBuddy(m_valueText);

    auto *layout = new QGridLayout(frame);
    layout->addWidget(new QLabel(m_workspace.loadText(TextId::Min), frame), 0, 0);
    layout->addWidget(m_slider, 0, 1, 1, 3);
    layout->addWidget(new QLabel(m_workspace.loadText(TextId::Max), frame), 0, 4);
    layout->addWidget(data, 1, 1, Qt::AlignRight);
    layout->addWidget(m_valueText, 1, 2);
    layout->addWidget(m_upDown, 1, 3, Qt::AlignLeft);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);

    connect(m_slider, &QSlider::sliderMoved, this,
        [this](int value) { m_valueText->setText(QString::number(value)); });
    connect(m_slider, &QSlider::valueChanged, this, &TuningDialog::onSliderValue);
    // The controls feed each other without looping: a step from 40 to 41 sets the slider,
    // onSliderValue sets the up-down control to 41 again, and an unchanged value emits no signal.
    connect(m_upDown, &QSpinBox::valueChanged, m_slider, &QSlider::setValue);
    connect(m_valueText, &QLineEdit::editingFinished, this, &TuningDialog::commitText);
    return frame;
}

void TuningDialog::selectNode(QTreeWidgetItem *node)
{
    if (!node)
        return;
    // Setting the child as current emits currentItemChanged, which calls this method again with
    // the child, so the item is already loaded on return.
    if (!node->parent()) {
        // The root stands for its first item.
        m_tree->setCurrentItem(node->child(0));
        return;
    }
    m_tree->setCurrentItem(node);
    m_item = static_cast<TuningItem>(node->data(0, ItemRole).toInt());
    // The range is looked up with both flags false, that is 25KHz and Low; changing those options
    // does not look it up again.
    const int maximum
        = TuningProtocol::valueMaximum(TuningProtocol::tuningCode(m_item, false, false));
    // A value above the new maximum is pulled down to it, which also runs onSliderValue. The text
    // is therefore set afterwards, from the slider, and replaces digits typed but not committed.
    m_slider->setMaximum(maximum);
    m_upDown->setMaximum(maximum);
    m_valueText->setText(QString::number(m_slider->value()));
    m_valueFrame->setTitle(node->text(0));
}

// Reached only when the value really changes, whether by the slider, the up-down control,
// commitText or a reading from the radio. So adjust also receives values the user did not choose.
void TuningDialog::onSliderValue(int value)
{
    m_valueText->setText(QString::number(value));
    m_upDown->setValue(value);
    m_session.adjust(value);
}

// Caps the typed number at the slider's maximum: 999 under a maximum of 200 becomes 200, and an
// empty box counts as 0. The text is rewritten here because the slider stays silent on an equal
// value: "007" over a 7 must still turn into "7".
void TuningDialog::commitText()
{
    const int value = std::min(m_valueText->text().toInt(), m_slider->maximum());
    m_slider->setValue(value);
    m_valueText->setText(QString::number(value));
}

void TuningDialog::runOrStore()
{
    // Commit first, so that a number still being typed is the one stored.
    commitText();
    if (m_session.state() != State::Idle) {
        m_session.store(m_slider->value());
        return;
    }
    const Result<QString> device
        = ClonePort::deviceOf(m_workspace, m_settings, m_workspace.state().portNumber);
    if (!device) {
        reportFailure(device.error());
        return;
    }
    const bool narrow = m_widthOptions[1]->isChecked();
    const bool high = m_frequencyOptions[1]->isChecked();
    m_session.run(device.value(), TuningProtocol::tuningCode(m_item, narrow, high));
}

void TuningDialog::closeOrCancel()
{
    if (holdsTestMode(m_session.state()))
        m_session.leave();
    else
        reject();
}

void TuningDialog::reject()
{
    if (m_session.state() == State::Idle) {
        QDialog::reject();
        return;
    }
    // The radio may be in test mode: it leaves it, storing nothing, before the window closes.
    m_closing = true;
    // m_closing is set before this call because onStateChanged closes the window on Idle only when
    // it finds the flag set.
    m_session.leave();
    // Locks the choices and both buttons at once, without waiting for the session to report a new
    // state.
    updateControls();
}

// Finishes a close that reject put off. Without m_closing, a return to Idle only frees the
// controls for another run.
void TuningDialog::onStateChanged(State state)
{
    updateControls();
    if (state == State::Idle && m_closing)
        QDialog::reject();
}

void TuningDialog::onValueRead(int value)
{
    m_slider->setValue(value);
    // Needed even when the reading equals the slider's value, since no signal then refreshes the
    // text. Taking it from the slider shows the value after limiting to the range.
    m_valueText->setText(QString::number(m_slider->value()));
}

void TuningDialog::reportOpenFailure(const QString &device, const QString &systemReason)
{
    reportFailure(PortAccess::explainFailedOpen(
        m_workspace, SystemPortFacts::instance(), device, systemReason));
}

// Both ways a port can fail end here: no device found before the run, and an open that fails
// during it.
void TuningDialog::reportFailure(const QString &reason)
{
    UiServices::Message message;
    message.textId = TextId::CannotOpenPort;
    message.text = ClonePort::failureText(m_workspace, reason);
    m_ui.show(this, message);
}

// A radio that falls silent is named, with what became of its test mode.
void TuningDialog::reportLostAnswer(TuningSession::Lost lost)
{
    // Any loss other than the two tested falls to the last text, that the radio is still in test
    // mode.
    const int textId = lost == TuningSession::Lost::NoAnswer ? TextId::RadioDoesNotAnswer
        : lost == TuningSession::Lost::LeftTestMode          ? TextId::RadioLeftTestMode
                                                             : TextId::RadioStillInTestMode;
    UiServices::Message message
        = textMessage(m_workspace, textId, windowTitle(), UiServices::Icon::Warning);
    message.text = message.text.arg(OutsideText::name(m_session.device()));
    m_ui.show(this, message);
}

// Idle allows everything. Active and Adjusting lock the item, frequency and width, which made up
// the code given to run, but keep both buttons. Storing and Leaving disable both buttons. In any
// other state only the close button works, so a run can be given up before test mode is reached.
// While closing, all of these are disabled.
void TuningDialog::updateControls()
{
    const State state = m_session.state();
    const bool idle = state == State::Idle && !m_closing;
    for (QWidget *choice : {static_cast<QWidget *>(m_tree),
             static_cast<QWidget *>(m_frequencyFrame), static_cast<QWidget *>(m_widthFrame)})
        choice->setEnabled(idle);
    const bool holding = holdsTestMode(state);
    m_run->setText(m_workspace.loadText(holding ? TextId::OkButton : TextId::RunButton));
    m_close->setText(m_workspace.loadText(holding ? TextId::CancelButton : TextId::CloseBatch));
    const bool waiting = state == State::Active || state == State::Adjusting;
    m_run->setEnabled(!m_closing && (state == State::Idle || waiting));
    m_close->setEnabled(!m_closing && state != State::Storing && state != State::Leaving);
}

bool TuningDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_valueFrame && event->type() == QEvent::MouseButtonPress) {
        commitText();
    } else if (watched == m_valueText && event->type() == QEvent::FocusIn) {
        // Delayed until the current event is done: a mouse press that gives the focus also places
        // the cursor, which would clear a selection made now.
        QTimer::singleShot(0, m_valueText, &QLineEdit::selectAll);
    } else if (watched == m_valueText && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Escape takes back what was typed: the value last read from the radio.
        m_valueText->setText(QString::number(m_session.lastReadValue()));
        // Stops Escape from reaching the dialog, where it would call reject. Only the text has
        // changed; the slider follows at the next commitText.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The number box emits editingFinished on Enter before the key arrives here, so the value is
// committed before the focus moves. Enter is kept from QDialog, which would click a default
// button; other keys go on to it, and Escape there leads to reject.
void TuningDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Enter moves on as Tab does; on a button it presses the button.
    if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
        button->click();
    else
        focusNextChild();
}
