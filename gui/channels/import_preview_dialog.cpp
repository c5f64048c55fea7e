/*
 * Shows the rows of a channel file before they are imported and lets the user choose where they go
 * and which of them are taken. m_import holds the rows and their placement: place() works them out
 * anew when an option changes, then refreshes the table and the counts. chosenRows() decides both
 * what showCounts() counts and what importRows() writes, so the figures on screen match the
 * import.
 */
#include "gui/channels/import_preview_dialog.h"

#include "gui/channels/import_preview_model.h"
#include "model/edits/workspace.h"
#include "model/texts/channel_window_text_ids.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

// The order of the steps matters here: place() can run before the table and the count label exist,
// and signals are connected only once the first choice of placement has been made.
ImportPreviewDialog::ImportPreviewDialog(Workspace &workspace, ChannelImport import,
    const QString &fileName, int currentChannel, QWidget *parent)
    : QDialog(parent)
    , m_workspace(workspace)
    , m_import(std::move(import))
{
    setObjectName(u"importPreview"_qs);
    setWindowTitle(workspace.loadText(TextId::ImportCsvCaption));
    auto *file = new QLabel(fileText(fileName), this);
    file->setTextFormat(Qt::PlainText); // the file's name is the user's, never markup
    file->setWordWrap(true);

    m_byLocation = new QRadioButton(workspace.loadText(TextId::ImportByLocation), this);
    m_fileOrder = new QRadioButton(workspace.loadText(TextId::ImportInFileOrder), this);
    m_firstChannel = new QSpinBox(this);
    m_firstChannel->setRange(1, ChannelCount);
    // Brings a current channel outside the range to its nearest end; 0, for instance, becomes 1.
    m_firstChannel->setValue(qBound(1, currentChannel, ChannelCount));
    m_firstChannel->setAccessibleName(workspace.loadText(TextId::ImportInFileOrder).remove(u'&'));
    m_cutNames = new QCheckBox(workspace.loadText(TextId::ImportCutNames), this);
    m_cutNames->setObjectName(u"cutNames"_qs);
    connect(m_cutNames, &QCheckBox::toggled, this, &ImportPreviewDialog::place);
    auto *placement = new QButtonGroup(this);
    placement->addButton(m_byLocation);
    placement->addButton(m_fileOrder);
    // Without locations in the file only file order is possible, so the other choice is disabled.
    m_byLocation->setEnabled(m_import.hasLocations());
    (m_import.hasLocations() ? m_byLocation : m_fileOrder)->setChecked(true);
    // The radio buttons are not connected yet, so checking one above placed nothing. File order
    // therefore has to be worked out here, before the model is created.
    if (!m_import.hasLocations())
        place();
    // Switching emits this twice, once for the button going off and once for the one going on.
    // Reacting only to the latter places the rows once.
    connect(placement, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool on) {
        if (on)
            place();
    });
    // Choosing a first channel implies file order. The direct place() is needed because
    // setChecked() emits nothing when that button is already checked, as when the number goes from
    // 5 to 6.
    connect(m_firstChannel, &QSpinBox::valueChanged, this, [this] {
        m_fileOrder->setChecked(true);
        place();
    });

    m_model = new ImportPreviewModel(workspace, m_import, this);
    m_table = new QTableView(this);
    m_table->setModel(m_model);
    m_table->setAccessibleName(workspace.loadText(TextId::ImportCsvCaption));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setWordWrap(false);
    // Details is the last column and is left out: it stretches instead, and keepNotesTitleWhole()
    // guards its width.
    for (int column = 0; column < ImportPreviewModel::Details; ++column)
        m_table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // The room for the columns is that of the viewport, so its resizing is watched and not that of
    // the dialog.
    m_table->viewport()->installEventFilter(this);

    m_onlySelected = new QCheckBox(workspace.loadText(TextId::ImportOnlySelected), this);
    m_onlySelected->setEnabled(false);
    // Selecting rows ticks the box and clearing the selection unticks and disables it. The user
    // can still untick it to import every row while some are selected. showCounts() is called
    // directly because growing a selection from two rows to three leaves the box ticked and emits
    // no toggled.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const bool any = m_table->selectionModel()->hasSelection();
        m_onlySelected->setEnabled(any);
        m_onlySelected->setChecked(any);
        showCounts();
    });
    connect(m_onlySelected, &QCheckBox::toggled, this, &ImportPreviewDialog::showCounts);
    m_counts = new QLabel(this);
    m_counts->setObjectName(u"importCounts"_qs);
    // Wraps rather than widening the dialog past the screen in a long language.
    m_counts->setWordWrap(true);
    showCounts();

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *importButton = buttons->addButton(
        workspace.loadText(TextId::ImportButton), QDialogButtonBox::AcceptRole);
    importButton->setObjectName(u"importButton"_qs);
    importButton->setDefault(true);
    buttons->addButton(workspace.loadText(TextId::CancelButton), QDialogButtonBox::RejectRole);
    // importRows() writes the rows and then accepts the dialog itself.
    connect(buttons, &QDialogButtonBox::accepted, this, &ImportPreviewDialog::importRows);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *where = new QGridLayout;
    where->addWidget(new QLabel(workspace.loadText(TextId::ImportPlacement), this), 0, 0, 1, 3);
    where->addWidget(m_byLocation, 1, 0, 1, 3);
    where->addWidget(m_fileOrder, 2, 0);
    where->addWidget(m_firstChannel, 2, 1);
    where->addWidget(m_cutNames, 3, 0, 1, 3);
    where->setColumnStretch(2, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_onlySelected);
    bottom->addWidget(m_counts, 1);
    bottom->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(file);
    layout->addLayout(where);
    layout->addWidget(m_table, 1);
    layout->addLayout(bottom);
    fitScreen();
}

QString ImportPreviewDialog::fileText(const QString &fileName) const
{
    const CsvTable &file = m_import.file();
    const QChar separator = file.separator();
    // A tab would be invisible between quotes, so it is given as a word; a semicolon appears as
    // ";" with its quotes.
    const QString separatorText = separator == u'\t' ? m_workspace.loadText(TextId::SeparatorTab)
                                                     : u"\""_qs + separator + u'"';
    // All four texts go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a file name containing "%2" would be taken for a marker.
    QString text = m_workspace.loadText(TextId::ImportPreviewFile)
                       .arg(OutsideText::name(QFileInfo(fileName).fileName()),
                           QString::number(m_import.rows().size()),
                           CsvDialect::encodingName(file.encoding()), separatorText);
    if (!m_import.hasLocations())
        text += u'\n' + m_workspace.loadText(TextId::ImportNoLocation);
    else if (m_import.zeroBased())
        text += u'\n' + m_workspace.loadText(TextId::ImportZeroBased);
    return text;
}

// Reads the placement options as they stand, so every handler can call it without arguments.
void ImportPreviewDialog::place()
{
    using Kind = ChannelImport::Placement::Kind;
    const bool byLocation = m_byLocation->isChecked();
    ChannelImport::Placement placement {
        byLocation ? Kind::ByLocation : Kind::FileOrder, m_firstChannel->value()};
    if (m_cutNames->isChecked())
        placement.names = NameShortening::Mode::Cut;
    // The rows have to be placed before the model is reset, so that the table reads the new
    // result.
    m_import.place(placement);
    // m_model and m_counts are still null when the constructor places a file without locations.
    if (m_model)
        m_model->reset();
    if (m_counts)
        showCounts();
}

// Counts only the rows that would be imported, so it has to run after each change of placement, of
// selection or of the check box.
void ImportPreviewDialog::showCounts()
{
    QList<ChannelImport::Row> chosen;
    for (const int row : chosenRows())
        chosen.append(m_import.rows().at(row));
    const ChannelImport::Counts counts = ChannelImport::countsOf(chosen);
    m_counts->setText(m_workspace.loadText(TextId::ImportCounts)
                          .arg(counts.taken)
                          .arg(counts.changed)
                          .arg(counts.refused));
}

// As wide as the table's columns need and as tall as its rows, but never more than most of
// the screen: a long list scrolls inside the table.
void ImportPreviewDialog::fitScreen()
{
    // The dialog has not been shown yet, so the parent's screen tells best where it will appear.
    const QScreen *shown = parentWidget() ? parentWidget()->screen() : screen();
    const QRect available = shown->availableGeometry();
    const int rowHeight = m_table->verticalHeader()->defaultSectionSize();
    // Room for at most 20 rows: at a row height of 22 pixels, 5 rows ask for 110 and 1000 rows for
    // 440.
    const int wanted = rowHeight * static_cast<int>(qMin<qsizetype>(m_import.rows().size(), 20));
    // Room for the notes too: the last column shows them whole as far as the screen allows.
    const QHeaderView *header = m_table->horizontalHeader();
    // Starts with what surrounds the columns: the frame on both sides and a vertical scroll bar.
    int columns = 2 * m_table->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; column < ImportPreviewModel::Details; ++column)
        columns += header->sectionSize(column);
    int notes = header->sectionSizeHint(ImportPreviewModel::Details);
    // Only the first 100 notes are measured, which bounds the work for a long file. The 12 pixels
    // leave some space around the text.
    for (int row = 0; row < qMin(m_model->rowCount(), 100); ++row) {
        const QString text = m_model->index(row, ImportPreviewModel::Details).data().toString();
        notes = qMax(notes, m_table->fontMetrics().horizontalAdvance(text) + 12);
    }
    columns += notes;
    const QSize hint(qMax(sizeHint().width(), columns + 2 * layout()->contentsMargins().left()),
        sizeHint().height() + wanted);
    // On a screen with 1920 by 1080 available pixels the dialog stays within 1728 by 864.
    // Multiplying before dividing keeps the integer arithmetic exact to the pixel.
    resize(qMin(hint.width(), available.width() * 9 / 10),
        qMin(hint.height(), available.height() * 8 / 10));
}

// The resize is only observed: the event is passed on, so the table still handles it.
bool ImportPreviewDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::Resize)
        keepNotesTitleWhole();
    return QDialog::eventFilter(watched, event);
}

// The notes column fills the rest of the table, but not below what its title needs: where the
// other columns leave less (a long language at a large font), it keeps that width and the table
// scrolls sideways.
void ImportPreviewDialog::keepNotesTitleWhole()
{
    QHeaderView *header = m_table->horizontalHeader();
    const int title = header->sectionSizeHint(ImportPreviewModel::Details);
    int others = 0;
    for (int column = 0; column < ImportPreviewModel::Details; ++column)
        others += header->sectionSize(column);
    // With a viewport of 600, other columns of 450 and a title of 120, the 150 left are enough and
    // the column stretches. With others of 520 only 80 are left, so it is held at 120.
    const bool fills = m_table->viewport()->width() - others >= title;
    // The header already is in the right state, so resizes that do not cross the limit change
    // nothing.
    if (fills == header->stretchLastSection())
        return;
    header->setStretchLastSection(fills);
    // Stretching has to be off before this, because a stretched last section takes its width from
    // the view.
    if (!fills)
        header->resizeSection(ImportPreviewModel::Details, title);
}

// The rows Import writes, and the counts count: the selected ones when "Only the selected
// rows" is ticked, else every row.
QList<int> ImportPreviewDialog::chosenRows() const
{
    QList<int> rows;
    if (m_onlySelected->isChecked()) {
        for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
            rows.append(index.row());
        // The selection lists its rows in no promised order; sorting puts them in the order of the
        // table.
        std::sort(rows.begin(), rows.end());
    } else {
        for (int row = 0; row < m_import.rows().size(); ++row)
            rows.append(row);
    }
    return rows;
}

// Writes the chosen rows as last placed by place(), then closes the dialog as accepted.
void ImportPreviewDialog::importRows()
{
    m_import.apply(chosenRows(), InterfaceText(TextId::ImportCsvStep));
    accept();
}
