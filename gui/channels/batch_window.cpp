/*
 * Builds and runs a sub-window that fills a range of channels in one go. The constructor creates
 * the controls, gives them their texts and list items, and then sets the starting choices; each
 * stage needs the one before. From then on the widgets themselves hold the input: toggles grey out
 * or reset what a choice does not use, and Enter validates a text box. Applying validates the
 * boxes, gathers the controls into a BatchSettings and hands it to BatchEdit. A language switch
 * repeats only the text stage, so choices and typed values survive it.
 */
#include "gui/channels/batch_window.h"

#include "gui/channels/batch_text_box.h"
#include "gui/widgets/message_text.h"
#include "gui/widgets/sub_window_fit.h"
#include "gui/widgets/ui_services.h"
#include "model/channels/channel_record.h"
#include "model/channels/channel_words.h"
#include "model/channels/frequency.h"
#include "model/edits/workspace.h"
#include "model/texts/channel_window_text_ids.h"
#include "model/texts/edit_text_ids.h"
#include "model/texts/text_ids.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>

using Box = BatchBoxes::Box;
using OptionList = BatchEdit::OptionList;

namespace {

// Display text only: it stands beside both step boxes, is set once when the grid is built and is
// not touched by a language switch. The checking itself is done through BatchBoxes.
const QString StepRange = QStringLiteral("(5 - 1000)");

void enableAll(std::initializer_list<QWidget *> widgets, bool enabled)
{
    for (QWidget *widget : widgets)
        widget->setEnabled(enabled);
}

// The names of the two buttons that choose which way a row counts, "rx" giving
// rxAscending and rxDescending.
std::pair<QString, QString> directionNames(const QString &row)
{
    return {row + u"Ascending"_qs, row + u"Descending"_qs};
}

// Clearing a combo box loses its current index, so it is read first and put back afterwards. The
// choice is kept by position, not by text: entry 3 stays entry 3 in the new language, which holds
// only while the lists keep their order. A box that was still empty reports -1, which becomes 0,
// the first entry.
void refillKeeping(QComboBox *box, const QStringList &items)
{
    const int current = std::max(0, box->currentIndex());
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(current);
}

} // namespace

// The order of m_options matters twice: buildOptions places the boxes by position, and settings()
// copies them by position into its own table of fields. Moving or adding an entry here means
// changing that table too.
BatchWindow::BatchWindow(Workspace &workspace, UiServices &ui, QWidget *parent)
    : QMdiSubWindow(parent,
        Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_workspace(workspace)
    , m_ui(ui)
    , m_options {{
          {OptionList::Power, u"txPower"_qs, TextId::TxPowerColumn},
          {OptionList::Bandwidth, u"bandwidth"_qs, TextId::BandwidthColumn},
          {OptionList::ScanAdd, u"scanAdd"_qs, TextId::ScanAddColumn},
          {OptionList::BeatShift, u"beatShift"_qs, TextId::BeatShiftColumn},
          {OptionList::Bcl, u"busyLockout"_qs, TextId::BclColumn},
          {OptionList::Vox, u"vox"_qs, TextId::VoxColumn},
          {OptionList::Option, u"channelOption"_qs, TextId::OptionColumn},
      }}
{
    setObjectName(u"batchWindow"_qs);
    // Closing destroys the window with everything typed in it, so a window opened later starts
    // again from setInitialState.
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(new ContentSizedScrollArea(buildContent()));
    // Runs after the content is built, since only existing children are found. Option buttons,
    // check boxes and lists get the filter; push buttons are left out so that Enter is not taken
    // from them, and text boxes have their own entered signal.
    for (QWidget *control : findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractButton *>(control) || qobject_cast<QComboBox *>(control)) {
            if (!qobject_cast<QPushButton *>(control))
                control->installEventFilter(this);
        }
    }
    // The texts come before the initial state because this call also fills the lists: an index
    // such as 1 cannot be selected in a combo box that is still empty.
    refreshBatchFace();
    setInitialState();
    connect(&workspace, &Workspace::languageChanged, this, &BatchWindow::refreshBatchFace);
}

BatchWindow::~BatchWindow() = default;

QString BatchWindow::text(int id) const
{
    return m_workspace.loadText(id);
}

QWidget *BatchWindow::buildContent()
{
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    // A braced list is evaluated from left to right, so the sections are created in reading order.
    // Tab follows the order of creation by default, which makes the order of these calls, and of
    // the controls made inside them, part of the behaviour.
    for (QWidget *section : {buildRange(content), buildFrequencies(content), buildTones(content),
             buildOptions(content)})
        layout->addWidget(section);
    // The buttons come after the sections, so that Tab reaches them last.
    m_apply = new QPushButton(content);
    m_apply->setObjectName(u"applyButton"_qs);
    connect(m_apply, &QPushButton::clicked, this, &BatchWindow::applyBatch);
    m_close = new QPushButton(content);
    m_close->setObjectName(u"closeButton"_qs);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_apply);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    // Holds the content at its size hint: it grows or shrinks with its texts, and the scroll area
    // scrolls it instead of squeezing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return content;
}

QWidget *BatchWindow::buildRange(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    // enableRange uses m_first and m_last, which are made only below. That works because no button
    // is checked before setInitialState, so the signal cannot fire while the window is being
    // built. The encode pair in buildTones relies on the same.
    const Pair range
        = makePair({u"allChannels"_qs, u"fromChannel"_qs}, frame, &BatchWindow::enableRange);
    m_allChannels = range.first;
    m_fromChannel = range.second;
    m_first = makeBox(Box::Range, u"firstChannel"_qs, frame);
    m_last = makeBox(Box::Range, u"lastChannel"_qs, frame);
    m_areaLabel = makeLabel(u"areaLabel"_qs, m_allChannels, frame);
    m_toLabel = makeLabel(u"toLabel"_qs, m_last, frame);

    auto *row = new QHBoxLayout(frame);
    row->addWidget(m_areaLabel);
    row->addSpacing(12);
    row->addWidget(m_allChannels);
    row->addSpacing(12);
    row->addWidget(m_fromChannel);
    row->addWidget(m_first);
    row->addSpacing(12);
    row->addWidget(m_toLabel);
    row->addWidget(m_last);
    row->addStretch();
    return frame;
}

// RX on one row, TX on three: the same as RX, an offset from RX, or a start and step of its own.
QWidget *BatchWindow::buildFrequencies(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    m_rx.start = makeBox(Box::Frequency, u"rxStart"_qs, frame);
    m_rx.step = makeBox(Box::Step, u"rxStep"_qs, frame);
    m_rx.direction = makePair(directionNames(u"rx"_qs), frame);
    m_rx.label = makeLabel(u"rxLabel"_qs, nullptr, frame);
    m_rx.startLabel = makeLabel(u"rxStartLabel"_qs, m_rx.start, frame);
    m_rx.stepLabel = makeLabel(u"rxStepLabel"_qs, m_rx.step, frame);

    m_txDefault = new QRadioButton(frame);
    m_txDefault->setObjectName(u"txSameAsRx"_qs);
    m_txOffset = new QRadioButton(frame);
    m_txOffset->setObjectName(u"txAtOffset"_qs);
    m_txFromStart = new QRadioButton(frame);
    m_txFromStart->setObjectName(u"txFromStart"_qs);
    // All three TX choices share one group, so makePair, which makes groups of two, does not fit
    // here.
    auto *mode = new QButtonGroup(frame);
    for (QRadioButton *button : {m_txDefault, m_txOffset, m_txFromStart})
        mode->addButton(button);
    connect(mode, &QButtonGroup::buttonToggled, this, &BatchWindow::enableTx);
    m_offset = makeBox(Box::Offset, u"txOffset"_qs, frame);
    m_offsetSign = makePair({u"offsetPlus"_qs, u"offsetMinus"_qs}, frame);
    m_tx.start = makeBox(Box::Frequency, u"txStart"_qs, frame);
    m_tx.step = makeBox(Box::Step, u"txStep"_qs, frame);
    m_tx.direction = makePair(directionNames(u"tx"_qs), frame);
    m_tx.label = makeLabel(u"txLabel"_qs, nullptr, frame);
    m_tx.stepLabel = makeLabel(u"txStepLabel"_qs, m_tx.step, frame);

    auto *grid = new QGridLayout(frame);
    grid->addWidget(m_rx.label, 0, 0);
    grid->addWidget(m_rx.startLabel, 0, 1);
    grid->addWidget(m_tx.label, 1, 0);
    grid->addWidget(m_txDefault, 1, 1);
    grid->addWidget(m_txOffset, 2, 1);
    grid->addWidget(m_offset, 2, 2);
    grid->addWidget(m_offsetSign.first, 2, 6);
    grid->addWidget(m_offsetSign.second, 2, 7);
    grid->addWidget(m_txFromStart, 3, 1);
    // RX and TX use the same columns, so their start, step and direction controls line up. RX sits
    // in row 0, and TX in row 3 beside the button that chooses a start of its own; rows 1 and 2
    // hold the other two TX choices.
    for (auto [controls, row] : {std::pair {&m_rx, 0}, std::pair {&m_tx, 3}}) {
        grid->addWidget(controls->start, row, 2);
        grid->addWidget(controls->stepLabel, row, 3);
        grid->addWidget(controls->step, row, 4);
        grid->addWidget(new QLabel(StepRange, frame), row, 5);
        grid->addWidget(controls->direction.first, row, 6);
        grid->addWidget(controls->direction.second, row, 7);
    }
    grid->setColumnMinimumWidth(2, 90);
    return frame;
}

QWidget *BatchWindow::buildTones(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    m_decode = makeTone(frame, u"decode"_qs);
    m_decode.startLabel = makeLabel(u"decodeStartLabel"_qs, m_decode.list, frame);
    // The encode choices before the encode controls, so that Tab reaches them as they read.
    const Pair encode = makePair(
        {u"encodeSameAsDecode"_qs, u"encodeFromStart"_qs}, frame, &BatchWindow::enableEncode);
    m_encodeDefault = encode.first;
    m_encodeFromStart = encode.second;
    m_encode = makeTone(frame, u"encode"_qs);
    // The random boxes belong to no button group, so they are connected separately. They lead to
    // the same slots as the choices because both together decide which tone controls are usable.
    connect(m_decode.random, &QCheckBox::toggled, this, &BatchWindow::enableDecode);
    connect(m_encode.random, &QCheckBox::toggled, this, &BatchWindow::enableEncode);

    auto *grid = new QGridLayout(frame);
    // Each tone takes two rows: decode has its label in row 0 and its controls in row 1, encode
    // has them in rows 2 and 3. Column 1 is left free for the start label and the two encode
    // choices placed after the loop.
    int row = 0;
    for (const ToneControls *tone : {&m_decode, &m_encode}) {
        grid->addWidget(tone->label, row, 0);
        grid->addWidget(tone->list, row + 1, 2);
        grid->addWidget(tone->random, row + 1, 3);
        grid->addWidget(tone->intervalLabel, row + 1, 4);
        grid->addWidget(tone->interval, row + 1, 5);
        grid->addWidget(tone->direction.first, row + 1, 6);
        grid->addWidget(tone->direction.second, row + 1, 7);
        row += 2;
    }
    grid->addWidget(m_decode.startLabel, 1, 1);
    grid->addWidget(m_encodeDefault, 2, 1);
    grid->addWidget(m_encodeFromStart, 3, 1);
    // Column 8 is empty and takes up the spare width, so the controls stay together on the left.
    grid->setColumnStretch(8, 1);
    return frame;
}

// Makes the controls that decode and encode have in common and derives their object names from the
// part: "decode" gives decodeTone, decodeRandom, decodeInterval and decodeAscending. The struct
// starts zeroed, so startLabel stays null unless the caller sets it, as buildTones does for decode
// alone.
BatchWindow::ToneControls BatchWindow::makeTone(QWidget *parent, const QString &part)
{
    ToneControls tone {};
    tone.list = new QComboBox(parent);
    tone.list->setObjectName(part + u"Tone"_qs);
    tone.list->setMaxVisibleItems(16);
    tone.list->setMinimumContentsLength(7);
    tone.random = new QCheckBox(parent);
    tone.random->setObjectName(part + u"Random"_qs);
    tone.interval = makeBox(Box::Interval, part + u"Interval"_qs, parent);
    tone.direction = makePair(directionNames(part), parent);
    tone.label = makeLabel(part + u"Label"_qs, nullptr, parent);
    tone.intervalLabel = makeLabel(part + u"IntervalLabel"_qs, tone.interval, parent);
    return tone;
}

QWidget *BatchWindow::buildOptions(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(frame);
    constexpr int PerRow = 4;
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        OptionControl &option = m_options[i];
        option.box = new QComboBox(frame);
        option.box->setObjectName(option.name);
        option.label = makeLabel(option.name + u"Label"_qs, option.box, frame);
        // Four label and box pairs go in a row, each taking two columns. Entry 5, for example,
        // lands in row 5 / 4 = 1 with its label in column 5 % 4 * 2 = 2 and its box in column 3.
        const int row = static_cast<int>(i) / PerRow;
        const int column = static_cast<int>(i) % PerRow * 2;
        grid->addWidget(option.label, row, column);
        grid->addWidget(option.box, row, column + 1);
    }
    m_name = makeBox(Box::Name, u"channelName"_qs, frame);
    m_nameLabel = makeLabel(u"channelNameLabel"_qs, m_name, frame);
    // The seven options end at row 1, column 5, so the name takes the eighth place. An eighth
    // option would land on these same cells.
    grid->addWidget(m_nameLabel, 1, 6);
    grid->addWidget(m_name, 1, 7);
    return frame;
}

BatchTextBox *BatchWindow::makeBox(Box box, const QString &name, QWidget *parent)
{
    auto *edit = new BatchTextBox(box, name, parent);
    // Sizes the box for nine digits when it holds a frequency or an offset and for six otherwise,
    // measured in the box's own font. This limits what is visible, not what can be typed.
    const int chars = box == Box::Frequency || box == Box::Offset ? 9 : 6;
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(chars, u'0')) + 12);
    // Validation comes before the focus moves on, so the box already shows its corrected text when
    // the user leaves it.
    connect(edit, &BatchTextBox::entered, this, [this, edit] {
        validate(edit);
        focusNextChild();
    });
    return edit;
}

// Makes two option buttons that exclude each other. The handler is optional: pairs such as the
// directions are simply read when the batch is applied.
BatchWindow::Pair BatchWindow::makePair(
    const PairNames &names, QWidget *parent, void (BatchWindow::*toggled)())
{
    Pair pair {new QRadioButton(parent), new QRadioButton(parent)};
    pair.first->setObjectName(names.first);
    pair.second->setObjectName(names.second);
    // Option buttons with the same parent exclude one another by default, and one frame holds
    // several pairs. A group for each pair keeps a click on a direction from clearing an unrelated
    // choice.
    auto *group = new QButtonGroup(parent);
    group->addButton(pair.first);
    group->addButton(pair.second);
    // The group reports a change twice, for the button going off and for the one coming on. A
    // handler therefore has to read the buttons' state itself and give the same result when run
    // again.
    if (toggled)
        connect(group, &QButtonGroup::buttonToggled, this, toggled);
    return pair;
}

QLabel *BatchWindow::makeLabel(const QString &name, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // A null buddy is allowed and leaves the label without a control to pass the focus to, as for
    // the row headings.
    label->setBuddy(buddy);
    return label;
}

// Sets every text of the window in the current language, at construction and after each switch. It
// leaves the text boxes, buttons' states and list positions as they are, so it can run at any time
// once the controls exist.
void BatchWindow::refreshBatchFace()
{
    setWindowTitle(text(TextId::BatchChannelEdit));
    m_areaLabel->setText(text(TextId::Area));
    m_allChannels->setText(text(TextId::BatchAllChannels));
    m_fromChannel->setText(text(TextId::BatchFromChannel));
    m_toLabel->setText(text(TextId::BatchToChannel));
    m_rx.label->setText(text(TextId::RxFreqColumn) + u':');
    m_rx.startLabel->setText(text(TextId::BatchStartFrequency));
    m_rx.stepLabel->setText(text(TextId::BatchRxStep));
    m_tx.label->setText(text(TextId::TxFreqColumn) + u':');
    m_txDefault->setText(text(TextId::Default));
    m_txOffset->setText(text(TextId::BatchOffset));
    m_offsetSign.first->setText(text(TextId::Plus));
    m_offsetSign.second->setText(text(TextId::Minus));
    // TX has no start label of its own: this button's text takes that place, with the same wording
    // as the RX label.
    m_txFromStart->setText(text(TextId::BatchStartFrequency));
    m_tx.stepLabel->setText(text(TextId::BatchTxStep));
    m_decode.label->setText(text(TextId::DECODE) + u':');
    m_decode.startLabel->setText(text(TextId::Start));
    m_encode.label->setText(text(TextId::ENCODE) + u':');
    m_encodeDefault->setText(text(TextId::Default));
    m_encodeFromStart->setText(text(TextId::Start));
    for (const Pair &pair :
        {m_rx.direction, m_tx.direction, m_decode.direction, m_encode.direction}) {
        pair.first->setText(text(TextId::ASC));
        pair.second->setText(text(TextId::DESC));
    }
    for (const ToneControls *tone : {&m_decode, &m_encode}) {
        tone->random->setText(text(TextId::Random));
        tone->intervalLabel->setText(text(TextId::Interval));
        // Both tone lists show the same names, and settings() passes on the position in this list
        // as the tone to start from.
        refillKeeping(tone->list, m_workspace.tones().names());
    }
    // Loaded once for the current language and shared by all the option lists below.
    const ChannelWords words
        = ChannelWords::load(m_workspace.texts(), m_workspace.state().language);
    for (OptionControl &option : m_options) {
        option.label->setText(text(option.textId));
        refillKeeping(option.box, BatchEdit::optionItems(option.list, words));
    }
    m_nameLabel->setText(text(TextId::Alias) + u':');
    // Boxes that stand beside an option button rather than a label are named after it.
    m_first->setAccessibleName(m_fromChannel->text());
    m_offset->setAccessibleName(m_txOffset->text());
    m_tx.start->setAccessibleName(m_txFromStart->text());
    m_encode.list->setAccessibleName(m_encode.label->text());
    m_apply->setText(text(TextId::ApplyButton));
    m_close->setText(text(TextId::CloseBatchWindow));
    // The window fits its texts after every switch, as when it opens: once the lists and
    // labels have posted their new sizes.
    QTimer::singleShot(0, this, [this] { fitIntoArea(*this, sizeHint()); });
}

// On a small screen or at a large scale the window is bounded by the main window's area and
// its content scrolls.
void BatchWindow::showEvent(QShowEvent *event)
{
    QMdiSubWindow::showEvent(event);
    fitIntoArea(*this, sizeHint());
}

// Checking a button for the first time runs its handler: enableRange fills the range, enableTx the
// TX row and enableEncode the encode row. That is why only the RX, decode and option controls are
// given values directly here.
void BatchWindow::setInitialState()
{
    const BatchSettings initial;
    m_allChannels->setChecked(true);
    m_rx.start->setText(m_workspace.state().limits.lowText());
    m_rx.step->setText(initial.rxStepKhz);
    m_rx.direction.first->setChecked(true);
    m_txDefault->setChecked(true);
    m_decode.interval->setText(u"0"_qs);
    m_decode.direction.first->setChecked(true);
    m_encodeDefault->setChecked(true);
    for (OptionControl &option : m_options) {
        // Busy lockout and VOX start on their second entry, the other options on their first.
        const bool yesNo = option.list == OptionList::Bcl || option.list == OptionList::Vox;
        option.box->setCurrentIndex(yesNo ? 1 : 0);
    }
    // The random box starts unchecked and nothing toggles it here, so its handler has to be called
    // by hand.
    enableDecode();
}

void BatchWindow::enableRange()
{
    const bool from = m_fromChannel->isChecked();
    enableAll({m_first, m_last}, from);
    // With all channels chosen the boxes are filled with the full range, from 1 to
    // ChannelRecord::Count. settings() can then read them in either case without asking which
    // button is checked.
    if (!from) {
        m_first->setText(u"1"_qs);
        m_last->setText(QString::number(ChannelRecord::Count));
    }
}

void BatchWindow::enableTx()
{
    const bool offset = m_txOffset->isChecked();
    const bool incept = m_txFromStart->isChecked();
    enableAll({m_offset, m_offsetSign.first, m_offsetSign.second}, offset);
    enableAll({m_tx.start, m_tx.step, m_tx.direction.first, m_tx.direction.second}, incept);
    // Only the default choice resets the TX values. Changing between the offset and a start of its
    // own just greys out the other group, so what was typed there is still present on the way
    // back.
    if (!m_txDefault->isChecked())
        return;
    const BatchSettings initial;
    m_offset->setText(initial.offset);
    m_tx.start->setText(m_workspace.state().limits.lowText());
    m_tx.step->setText(initial.txStepKhz);
    // The sign and direction pairs have no handler, so checking their buttons here does not lead
    // back into this method.
    m_offsetSign.first->setChecked(true);
    m_tx.direction.first->setChecked(true);
}

// Random greys out the list, interval and direction but keeps their values, so clearing it brings
// them back as they were. The random box itself stays enabled.
void BatchWindow::enableDecode()
{
    enableAll(
        {m_decode.list, m_decode.interval, m_decode.direction.first, m_decode.direction.second},
        !m_decode.random->isChecked());
}

// Encode has two switches: the choice of a start of its own and, within that, random. Going back
// to the default also resets the controls, unlike decode, which only greys them out.
void BatchWindow::enableEncode()
{
    const bool incept = m_encodeFromStart->isChecked();
    if (!incept) {
        m_encode.list->setCurrentIndex(0);
        m_encode.interval->setText(u"0"_qs);
        // If random was on, this signals a toggle and runs the method once more from inside
        // itself. The inner run finds the box already cleared, so its own call changes nothing and
        // the nesting ends there.
        m_encode.random->setChecked(false);
        m_encode.direction.first->setChecked(true);
    }
    // Random depends on the choice alone, so it can still be switched off while it is on; the
    // other controls need random to be off as well.
    m_encode.random->setEnabled(incept);
    enableAll(
        {m_encode.list, m_encode.interval, m_encode.direction.first, m_encode.direction.second},
        incept && !m_encode.random->isChecked());
}

// Enter validates a box; out-of-range frequencies are replaced by the limit with a warning.
void BatchWindow::validate(BatchTextBox *box)
{
    const BatchBoxes::Validated result
        = BatchBoxes::validated(box->box(), box->text(), m_workspace.state());
    // Written back before the range is settled, because the code below reads both ends from the
    // boxes again.
    box->setText(result.text);
    if (box == m_first || box == m_last) {
        QString first = m_first->text();
        QString last = m_last->text();
        // Both ends are handed over together, with a flag telling which one was just validated,
        // and both may come back changed. Checking one box can therefore rewrite the other.
        BatchBoxes::settleRange(first, last, box == m_first);
        m_first->setText(first);
        m_last->setText(last);
    }
    // By now the box already holds the replaced value, so the warning tells of a change that has
    // been made.
    if (result.outOfRange) {
        m_ui.show(this,
            textMessage(m_workspace, TextId::FrequencyIsOutOfRange, UiServices::ProgramTitle,
                UiServices::Icon::Warning));
    }
}

// Reads the controls as they stand, greyed out or not, and checks nothing; applyBatch validates
// the boxes beforehand. Flags such as txMode, random and encodeDefault go along with the values
// that belong to the other choices.
BatchSettings BatchWindow::settings() const
{
    BatchSettings s;
    s.first = BatchBoxes::wholeValue(m_first->text());
    s.last = BatchBoxes::wholeValue(m_last->text());
    s.rxStart = m_rx.start->text();
    s.rxStepKhz = m_rx.step->text();
    s.rxDescending = m_rx.direction.second->isChecked();
    // The default mode is also the result when neither of the other two buttons is checked.
    s.txMode = m_txOffset->isChecked()
        ? BatchSettings::TxMode::Offset
        : (m_txFromStart->isChecked() ? BatchSettings::TxMode::OwnStart
                                      : BatchSettings::TxMode::Default);
    s.offset = m_offset->text();
    s.offsetMinus = m_offsetSign.second->isChecked();
    s.txStart = m_tx.start->text();
    s.txStepKhz = m_tx.step->text();
    s.txDescending = m_tx.direction.second->isChecked();
    for (auto [controls, steps] :
        {std::pair {&m_decode, &s.decode}, std::pair {&m_encode, &s.encode}}) {
        // The tone is passed as its position in the list, not as its text.
        steps->start = controls->list->currentIndex();
        steps->random = controls->random->isChecked();
        steps->interval = BatchBoxes::wholeValue(controls->interval->text());
        steps->descending = controls->direction.second->isChecked();
    }
    s.encodeDefault = m_encodeDefault->isChecked();
    // Must match m_options entry for entry: position 4, for example, is the busy lockout box and
    // writes s.bcl. The loop runs to the size of m_options, so an option without an entry here
    // would read past the end of this table.
    int *positions[]
        = {&s.power, &s.bandwidth, &s.scanAdd, &s.beatShift, &s.bcl, &s.vox, &s.option};
    for (std::size_t i = 0; i < m_options.size(); ++i)
        *positions[i] = m_options[i].box->currentIndex();
    s.name = m_name->text();
    return s;
}

// Every box is validated first, so the range is always 1 <= first <= last <= 128 and the
// frequencies within the limits, whether or not the user pressed Enter in each.
void BatchWindow::applyBatch()
{
    // Boxes of choices not taken are validated too. Each frequency out of range brings up its own
    // warning, and the batch then goes on with the replaced values.
    for (BatchTextBox *box : {m_first, m_last, m_rx.start, m_rx.step, m_offset, m_tx.start,
             m_tx.step, m_decode.interval, m_encode.interval})
        validate(box);
    const BatchEdit::UnsetUserTones unset = BatchEdit::apply(m_workspace, settings(),
        *QRandomGenerator::global(), InterfaceText(TextId::BatchChannelEdit));
    // The batch has already been applied at this point; the message only reports the channels
    // returned in the result.
    if (!unset.channels.isEmpty()) {
        m_ui.inform(this, UiServices::Icon::Information,
            BatchEdit::unsetUserTonesText(m_workspace, unset), TextId::BatchUserTonesNotSet);
    }
}

// Enter on an option button, a check box or a list moves on as Tab does.
bool BatchWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return is the main key and Enter the one on the keypad. Returning true swallows the
        // press, so the control does not act on it as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    // QMdiSubWindow filters events for its own working, so whatever is not handled here has to be
    // passed on to it.
    return QMdiSubWindow::eventFilter(watched, event);
}
