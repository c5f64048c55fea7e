/*
 * Builds the dialog that changes chosen fields of several channels at once and shows the outcome
 * before anything is stored. Ticking or editing a row ends in updatePreview(), which gathers the
 * ticked rows into a request, has ChannelFieldChange plan it for m_channels and hands the plan to
 * the preview model. The counts and the state of the Apply button come from that same plan.
 * applyChange() reads the editors and plans again before it stores, so the check boxes and editors
 * in m_fields are the one source for both preview and result.
 */
#include "gui/channels/field_change_dialog.h"

#include "gui/channels/field_change_preview_model.h"
#include "gui/widgets/character_filter.h"
#include "gui/widgets/screen_fit.h"
#include "gui/widgets/sub_window_fit.h"
#include "model/channels/channel_columns.h"
#include "model/edits/cell_edit_rules.h"
#include "model/edits/workspace.h"
#include "model/texts/channel_window_text_ids.h"
#include "model/texts/text_ids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QVBoxLayout>
#include <span>

using namespace ChannelColumn;
using Fate = ChannelFieldChange::Fate;

namespace {

// One row of the dialog before its widgets exist. The field is a grid column when it is zero or
// more, and a FieldChangeDialog::Derived value when it is negative.
struct FieldCaption
{
    int field;
    int textId;
};

// The two columns of fields as they are read: frequencies, tones and names on the left, the
// switches on the right.
const FieldCaption LeftFields[] = {{Rx, TextId::FieldChangeRx}, {Tx, TextId::FieldChangeTx},
    {FieldChangeDialog::TxOffset, TextId::FieldChangeOffset},
    {FieldChangeDialog::Shift, TextId::FieldChangeShift}, {Decode, TextId::FieldChangeDecode},
    {Encode, TextId::FieldChangeEncode}, {Name, TextId::FieldChangeName},
    {FieldChangeDialog::NamePrefix, TextId::FieldChangePrefix},
    {FieldChangeDialog::NameSequence, TextId::FieldChangeSequence}};
const FieldCaption RightFields[]
    = {{Power, TextId::FieldChangePower}, {Bandwidth, TextId::FieldChangeBandwidth},
        {ScanAdd, TextId::FieldChangeScanAdd}, {Bcl, TextId::FieldChangeBcl},
        {Vox, TextId::FieldChangeVox}, {Option, TextId::FieldChangeOption}};

// Fields that set the same value, of which one at a time is ticked: a plain TX, TX at an
// offset and the shift (which moves TX too); a plain RX and the shift; the three ways to name.
const QList<QList<int>> Exclusive
    = {{Tx, FieldChangeDialog::TxOffset, FieldChangeDialog::Shift}, {Rx, FieldChangeDialog::Shift},
        {Name, FieldChangeDialog::NamePrefix, FieldChangeDialog::NameSequence}};

// Two fields conflict when one group holds both. Shift sits in two groups, so it conflicts with
// Rx, Tx and TxOffset, while Rx and Tx share no group and can be ticked together.
bool conflicts(int a, int b)
{
    // Callers compare a field with the whole list, itself included. Without this test a box would
    // untick itself as soon as it was ticked.
    if (a == b)
        return false;
    for (const QList<int> &group : Exclusive) {
        if (group.contains(a) && group.contains(b))
            return true;
    }
    return false;
}

// A signed number of MHz or kHz: digits, one point and a sign.
QChar offsetKey(QChar key)
{
    // Judges one character at a time, so a text such as "5-.3" gets through. Whether the whole
    // text is a number has to be settled by whoever reads the request.
    return key.isDigit() || key == u'.' || key == u'-' || key == u'+' ? key : QChar();
}

// A caption as an accessible name: without its access key and a closing colon.
QString plainCaption(QString caption)
{
    caption.remove(u'&');
    // The ampersand has to be gone by now: "Name(&N):" first becomes "Name(N):", which this
    // pattern cuts to "Name:", and the loop below leaves "Name".
    caption.remove(QRegularExpression(u"\\(\\w\\)"_qs));
    // The second character is the full-width colon of East Asian texts.
    while (caption.endsWith(u':') || caption.endsWith(u'\uFF1A'))
        caption.chop(1);
    return caption.trimmed();
}

} // namespace

// The list of channels is fixed for the life of the dialog; each preview and the final change are
// planned for exactly these.
FieldChangeDialog::FieldChangeDialog(Workspace &workspace, QList<int> channels, QWidget *parent)
    : QDialog(parent)
    , m_workspace(workspace)
    , m_channels(std::move(channels))
{
    setObjectName(u"fieldChangeDialog"_qs);
    setWindowTitle(workspace.loadText(TextId::FieldChangeCaption));
    auto *intro
        = new QLabel(workspace.loadText(TextId::FieldChangeIntro).arg(m_channels.size()), this);
    intro->setWordWrap(true);
    // The fields first, so that Tab reaches them before the preview and the buttons.
    auto *fields = new ContentSizedScrollArea(buildFields(), this);

    auto *previewLabel = new QLabel(workspace.loadText(TextId::FieldChangePreview), this);
    m_model = new FieldChangePreviewModel(workspace, this);
    m_preview = new QTableView(this);
    m_preview->setObjectName(u"fieldChangePreview"_qs);
    m_preview->setModel(m_model);
    m_preview->setAccessibleName(plainCaption(previewLabel->text()));
    previewLabel->setBuddy(m_preview);
    // Tab then leaves the table for the buttons instead of walking through its cells.
    m_preview->setTabKeyNavigation(false);
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_preview->setWordWrap(false);
    m_preview->verticalHeader()->hide();
    m_preview->verticalHeader()->setDefaultSectionSize(m_preview->fontMetrics().height() + 6);
    QHeaderView *header = m_preview->horizontalHeader();
    // The last section is the notes column, which takes whatever width the others leave.
    header->setStretchLastSection(true);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The widths follow the rows in view and a few more, not all 128 at every keystroke.
    header->setResizeContentsPrecision(40);
    m_counts = new QLabel(this);
    m_counts->setObjectName(u"fieldChangeCounts"_qs);

    auto *buttons = new QDialogButtonBox(this);
    m_apply = buttons->addButton(
        workspace.loadText(TextId::FieldChangeApply), QDialogButtonBox::AcceptRole);
    m_apply->setObjectName(u"fieldChangeApply"_qs);
    m_apply->setDefault(true);
    QPushButton *cancel = buttons->addButton(
        workspace.loadText(TextId::CancelButton), QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"fieldChangeCancel"_qs);
    // Acceptance goes to applyChange() and not straight to accept(), so that the change is stored
    // before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &FieldChangeDialog::applyChange);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_counts, 1);
    bottom->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(fields);
    layout->addWidget(previewLabel);
    layout->addWidget(m_preview, 1);
    layout->addLayout(bottom);
    keepOnScreen(*this);
    // This has to come last: it uses m_fields, m_model, m_counts and m_apply. It also gives the
    // Apply button its first state.
    updatePreview();
}

// Creates both halves and, through addField(), fills m_fields with the left rows and then the
// right ones. The returned widget has no parent yet; the caller passes it to the scroll area.
QWidget *FieldChangeDialog::buildFields()
{
    auto *content = new QWidget;
    auto *columns = new QHBoxLayout(content);
    columns->setContentsMargins(QMargins());
    for (const std::span<const FieldCaption> side :
        {std::span<const FieldCaption>(LeftFields), std::span<const FieldCaption>(RightFields)}) {
        auto *half = new QWidget(content);
        auto *grid = new QGridLayout(half);
        grid->setContentsMargins(QMargins());
        grid->addWidget(
            new QLabel(m_workspace.loadText(TextId::FieldChangeChangeHeading), half), 0, 0);
        grid->addWidget(
            new QLabel(m_workspace.loadText(TextId::FieldChangeValueHeading), half), 0, 1);
        for (const FieldCaption &caption : side)
            addField(*grid, caption.field, caption.textId);
        // rowCount() is the index just past the last row, so an empty row takes the spare height
        // and the fields stay close together.
        grid->setRowStretch(grid->rowCount(), 1);
        columns->addWidget(half, 0, Qt::AlignTop);
    }
    columns->addStretch(1);
    return content;
}

// Adds one row to the grid and to m_fields. The grid must already belong to a widget, because that
// widget becomes the parent of the check box and the editor.
void FieldChangeDialog::addField(QGridLayout &grid, int field, int textId)
{
    QWidget *half = grid.parentWidget();
    Field entry {field, textId};
    const QString caption = m_workspace.loadText(textId);
    entry.toggle = new QCheckBox(caption, half);
    entry.toggle->setAccessibleName(
        m_workspace.loadText(TextId::FieldChangeToggle).arg(plainCaption(caption)));
    entry.editor = makeEditor(field);
    entry.editor->setParent(half);
    entry.editor->setAccessibleName(plainCaption(caption));
    // Keeps object names free of a minus sign and apart from the column numbers: TxOffset (-1)
    // gives 101 and NameSequence (-4) gives 104, while a grid column keeps its own number.
    const QString key = QString::number(field < 0 ? 100 - field : field);
    entry.toggle->setObjectName(u"fieldChangeToggle"_qs + key);
    entry.editor->setObjectName(u"fieldChangeEditor"_qs + key);
    // The headings hold row 0, so the first field lands in row 1 and each later one below the
    // last.
    const int row = grid.rowCount();
    grid.addWidget(entry.toggle, row, 0);
    grid.addWidget(entry.editor, row, 1);
    m_fields.append(entry);
    connectField(entry);
}

// Text boxes take what the grid's cells take; lists hold the grid's words and open on what
// the first selected channel holds.
QWidget *FieldChangeDialog::makeEditor(int field)
{
    const CellEditRules rules(m_workspace);
    // Derived rows are negative and no grid columns, so they must not reach editorFor(); they get
    // a text box.
    if (field >= 0 && CellEditRules::editorFor(field) != CellEditRules::Editor::Text) {
        auto *list = new QComboBox;
        list->setMaxVisibleItems(16);
        list->addItems(rules.listItems(field));
        const int first = m_channels.isEmpty()
            ? 0
            : rules.listSelection(field, rules.cellText({m_channels.first(), field}));
        // An index of -1 would leave the list with nothing chosen. A negative selection therefore
        // opens the list on its first item.
        list->setCurrentIndex(qMax(0, first));
        return list;
    }
    auto *box = new QLineEdit;
    if (field == TxOffset || field == Shift) {
        box->setMaxLength(10);
        CharacterFilter::install(box, offsetKey);
        return box;
    }
    // NamePrefix and NameSequence have no column of their own and borrow the length limit and the
    // permitted keys of Name.
    const int column = field >= 0 ? field : Name;
    box->setMaxLength(CellEditRules::maxLength(column));
    // The column is captured by value because the filter is used long after this method has
    // returned.
    CharacterFilter::install(
        box, [column](QChar key) { return CellEditRules::textEditorKey(column, key); });
    return box;
}

// Editing a field ticks its box; the preview follows every change that counts.
void FieldChangeDialog::connectField(const Field &field)
{
    // The handlers below keep this pointer and the id, never the Field itself: addField() passes a
    // local object that is gone once it returns.
    QCheckBox *toggle = field.toggle;
    const int id = field.field;
    // Rivals are unticked first, so the last preview sees one ticked field of a group. Each rival
    // that goes off runs this handler too, with on false, and so unticks nothing further.
    connect(toggle, &QCheckBox::toggled, this, [this, id](bool on) {
        if (on)
            untickConflicting(id);
        updatePreview();
    });
    // Ticking the box already updates the preview through toggled. Only a box that was ticked
    // before emits nothing and needs the direct call.
    const auto edited = [this, toggle] {
        if (!toggle->isChecked())
            toggle->setChecked(true);
        else
            updatePreview();
    };
    // textEdited and activated report only what the user does. With textChanged or
    // currentIndexChanged, a value set by code would tick the row as well.
    if (auto *box = qobject_cast<QLineEdit *>(field.editor))
        connect(box, &QLineEdit::textEdited, this, edited);
    else if (auto *list = qobject_cast<QComboBox *>(field.editor))
        connect(list, &QComboBox::activated, this, edited);
}

void FieldChangeDialog::untickConflicting(int field)
{
    for (const Field &other : std::as_const(m_fields)) {
        if (conflicts(field, other.field))
            other.toggle->setChecked(false);
    }
}

// Returns null for a field without a row, such as the Number column, so callers must check unless
// they know the field is offered.
QCheckBox *FieldChangeDialog::toggle(int field) const
{
    for (const Field &entry : m_fields) {
        if (entry.field == field)
            return entry.toggle;
    }
    return nullptr;
}

QWidget *FieldChangeDialog::editor(int field) const
{
    for (const Field &entry : m_fields) {
        if (entry.field == field)
            return entry.editor;
    }
    return nullptr;
}

// makeEditor() creates only these two kinds, so whatever is not a list is taken as a text box
// without a null check. A third kind of editor needs its own branch here.
QString FieldChangeDialog::editorText(const Field &field) const
{
    if (auto *list = qobject_cast<QComboBox *>(field.editor))
        return list->currentText();
    return qobject_cast<QLineEdit *>(field.editor)->text();
}

// Unticked rows are left out altogether. Derived rows go to members of their own, while grid
// columns go to the values under their column number. Texts are passed on as they stand, neither
// trimmed nor parsed.
ChannelFieldChange::Request FieldChangeDialog::request() const
{
    ChannelFieldChange::Request asked;
    for (const Field &field : m_fields) {
        if (!field.toggle->isChecked())
            continue;
        const QString text = editorText(field);
        switch (field.field) {
        case TxOffset:
            asked.txOffsetMhz = text;
            break;
        case Shift:
            asked.shiftKhz = text;
            break;
        case NamePrefix:
            asked.namePrefix = text;
            break;
        case NameSequence:
            asked.nameSequence = text;
            break;
        default:
            asked.values.insert(field.field, text);
        }
    }
    return asked;
}

void FieldChangeDialog::updatePreview()
{
    const ChannelFieldChange::Request asked = request();
    m_model->show(ChannelFieldChange(m_workspace, asked).plan(m_channels), asked.columns());
    // The fate's integer value is the index, so a fate numbered above 3 would need a larger array.
    int counts[4] = {};
    for (const ChannelFieldChange::Outcome &outcome : m_model->plan())
        ++counts[static_cast<int>(outcome.fate)];
    m_counts->setText(m_workspace.loadText(TextId::FieldChangeCounts)
                          .arg(counts[static_cast<int>(Fate::Changed)])
                          .arg(counts[static_cast<int>(Fate::Unchanged)])
                          .arg(counts[static_cast<int>(Fate::Skipped)])
                          .arg(counts[static_cast<int>(Fate::Refused)]));
    // One changed channel is enough. With three channels unchanged and two refused there is
    // nothing to store, and the button stays disabled.
    m_apply->setEnabled(counts[static_cast<int>(Fate::Changed)] > 0);
}

void FieldChangeDialog::applyChange()
{
    // With no channel to change, nothing is stored and the dialog stays open.
    if (!m_apply->isEnabled())
        return;
    const ChannelFieldChange::Request asked = request();
    const ChannelFieldChange change(m_workspace, asked);
    // The plan is made afresh from the current editors and workspace; the one held by the preview
    // model is for display only.
    change.apply(change.plan(m_channels));
    accept();
}
