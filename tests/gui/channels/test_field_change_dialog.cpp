#include "gui/channels/channel_grid_view.h"
#include "gui/channels/field_change_dialog.h"
#include "model/channels/channel_columns.h"
#include "model/channels/channel_format.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "window_with_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace ChannelColumn;

// Edit > Change Selected Channels as a person uses it: a box ticked by a click or by editing
// its field, values typed and chosen with the keys, the preview following them, Apply (or
// Enter) as one named undo step, Escape as nothing. One test per group of controls.
class TestFieldChangeDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void frequencies();
    void listsKeepTheOtherFields_data();
    void listsKeepTheOtherFields();
    void names();
    void previewSaysWhatIsRefusedAndSkipped();
    void enterAppliesEscapeCancels();
    void openedFromTheMenuOnTheSelection();

private:
    // The dialog on `channels`, shown.
    FieldChangeDialog &open(const QList<int> &channels);
    QString cell(int row, int column) const;
    QStringList column(int column) const;

    Workspace m_ws;
    std::unique_ptr<FieldChangeDialog> m_dialog;
};

namespace {

// A click on a check box's square.
void tick(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

void typeInto(QWidget *editor, const QString &text)
{
    auto *box = qobject_cast<QLineEdit *>(editor);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The entry `steps` below the current one of a list, chosen with the Down key.
void choose(QWidget *editor, int steps)
{
    editor->setFocus();
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(editor, Qt::Key_Down);
}

} // namespace

void TestFieldChangeDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// Channels 1, 2 and 4 of a 400-470 MHz radio are programmed, named ALPHA, BRAVO and D, at
// 446.000, 446.100 and 446.300 MHz; channel 3 is empty.
void TestFieldChangeDialog::init()
{
    m_dialog.reset();
    m_ws.setLanguage(0);
    ChannelList channels = ChannelList();
    for (const auto &[number, name] : {std::pair(1, u"ALPHA"_qs), {2, u"BRAVO"_qs}, {4, u"D"_qs}}) {
        channels.at(number - 1) = Channel::programmedAt(44600000 + 10000 * (number - 1));
        channels.at(number - 1).name = name;
    }
    ChannelEdits(m_ws).replaceAll(channels, u"Setup"_qs);
}

FieldChangeDialog &TestFieldChangeDialog::open(const QList<int> &channels)
{
    m_dialog = std::make_unique<FieldChangeDialog>(m_ws, channels);
    m_dialog->show();
    [[maybe_unused]] const bool shown = QTest::qWaitForWindowExposed(m_dialog.get());
    return *m_dialog;
}

QString TestFieldChangeDialog::cell(int row, int column) const
{
    const QAbstractItemModel *model = m_dialog->preview()->model();
    return model->index(row, column).data().toString();
}

QStringList TestFieldChangeDialog::column(int column) const
{
    QStringList texts;
    for (int row = 0; row < m_dialog->preview()->model()->rowCount(); ++row)
        texts.append(cell(row, column));
    return texts;
}

// RX typed; TX at RX minus an offset; RX and TX shifted; a plain TX unticks the offset and the
// shift, which move TX too.
void TestFieldChangeDialog::frequencies()
{
    FieldChangeDialog &dialog = open({1, 2});
    typeInto(dialog.editor(FieldChangeDialog::TxOffset), u"-5"_qs);
    QVERIFY(dialog.toggle(FieldChangeDialog::TxOffset)->isChecked()); // editing ticks it
    QCOMPARE(column(2), QStringList({u"446.00000 -> 441.00000"_qs, u"446.10000 -> 441.10000"_qs}));

    typeInto(dialog.editor(FieldChangeDialog::Shift), u"12.5"_qs);
    QVERIFY(!dialog.toggle(FieldChangeDialog::TxOffset)->isChecked());
    QCOMPARE(column(2), QStringList({u"446.00000 -> 446.01250"_qs, u"446.10000 -> 446.11250"_qs}));
    QCOMPARE(column(3), QStringList({u"446.00000 -> 446.01250"_qs, u"446.10000 -> 446.11250"_qs}));

    tick(dialog.toggle(Tx));
    QVERIFY(!dialog.toggle(FieldChangeDialog::Shift)->isChecked());
    typeInto(dialog.editor(Tx), u"440x.5"_qs); // the letter is not taken, as in the cell
    QCOMPARE(qobject_cast<QLineEdit *>(dialog.editor(Tx))->text(), u"440.5"_qs);
    typeInto(dialog.editor(Rx), u"445"_qs);
    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(*m_ws.channel(2).rx, 44500000);
    QCOMPARE(m_ws.channel(2).tx, 44050000);
    QCOMPARE(m_ws.channel(2).name, u"BRAVO"_qs);
    QCOMPARE(m_ws.history().undoText(), u"Change 2 channels: 2 fields"_qs);
}

void TestFieldChangeDialog::listsKeepTheOtherFields_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("steps"); // Down keys on the list
    QTest::addColumn<QString>("preview"); // channel 2's cell of that field
    QTest::addColumn<QString>("stepName");
    QTest::newRow("power, en") << 0 << int(Power) << 2 << u"High -> Low"_qs
                               << u"Change 3 channels: TX Power"_qs;
    QTest::newRow("power, zh") << 1 << int(Power) << 2 << u"高 -> 低"_qs
                               << u"更改 3 个信道：发射功率"_qs;
    QTest::newRow("decode tone") << 0 << int(Decode) << 3 << u"None -> 71.9"_qs
                                 << u"Change 3 channels: Dec."_qs;
}

// A list entry chosen with the keys changes that field alone; the lists hold the grid's words
// in the interface language.
void TestFieldChangeDialog::listsKeepTheOtherFields()
{
    QFETCH(int, language);
    QFETCH(int, column);
    QFETCH(int, steps);
    QFETCH(QString, preview);
    QFETCH(QString, stepName);
    m_ws.setLanguage(language);
    Channel withBcl = m_ws.channel(2);
    withBcl.bcl = true;
    ChannelEdits(m_ws).setChannel(2, withBcl, u"BCL"_qs);
    FieldChangeDialog &dialog = open({1, 2, 4});
    choose(dialog.editor(column), steps);
    QVERIFY(dialog.toggle(column)->isChecked());
    QCOMPARE(cell(1, 2), preview);
    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    QCOMPARE(m_ws.history().undoText(), stepName);
    const ChannelFormat format(m_ws.texts(), language);
    for (const int number : {2, 4})
        QCOMPARE(format.text(m_ws.channel(number), column), preview.section(u"-> "_qs, 1));
    QVERIFY(m_ws.channel(2).bcl);
    QCOMPARE(m_ws.channel(2).rx, withBcl.rx);
    QCOMPARE(m_ws.channel(2).name, u"BRAVO"_qs);
}

// A number sequence counts through the programmed channels, a prefix goes before each name and
// a long result is shortened, which the preview says; the three unticks each other.
void TestFieldChangeDialog::names()
{
    FieldChangeDialog &dialog = open({1, 2, 3, 4});
    typeInto(dialog.editor(FieldChangeDialog::NameSequence), u"rp08"_qs);
    QCOMPARE(qobject_cast<QLineEdit *>(dialog.editor(FieldChangeDialog::NameSequence))->text(),
        u"RP08"_qs);
    QCOMPARE(column(2),
        QStringList({u"ALPHA -> RP08"_qs, u"BRAVO -> RP09"_qs, QString(), u"D -> RP10"_qs}));

    typeInto(dialog.editor(FieldChangeDialog::NamePrefix), u"X"_qs);
    QVERIFY(!dialog.toggle(FieldChangeDialog::NameSequence)->isChecked());
    QCOMPARE(cell(3, 2), u"D -> XD"_qs);
    QVERIFY2(cell(0, 3).contains(u"XALPHA"_qs), qPrintable(cell(0, 3))); // shortened, and said
    QVERIFY(cell(0, 2).startsWith(u"ALPHA -> "_qs));
}

// Each selected channel has its row; an empty one is skipped, a value outside the band
// refuses the channel, with the reason, and Apply stores the rest.
void TestFieldChangeDialog::previewSaysWhatIsRefusedAndSkipped()
{
    FieldChangeDialog &dialog = open({1, 3, 4});
    QVERIFY(!dialog.applyButton()->isEnabled()); // nothing ticked: nothing to store
    QCOMPARE(column(0), QStringList({u"1"_qs, u"3"_qs, u"4"_qs}));
    typeInto(dialog.editor(FieldChangeDialog::TxOffset), u"+24"_qs);
    QCOMPARE(column(1), QStringList({u"changes"_qs, u"skipped"_qs, u"refused"_qs}));
    QCOMPARE(cell(0, 2), u"446.00000 -> 470.00000"_qs); // the band's edge is inside
    QVERIFY2(cell(2, 3).contains(u"470"_qs), qPrintable(cell(2, 3)));
    QVERIFY(!cell(1, 3).isEmpty());
    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    QCOMPARE(m_ws.channel(1).tx, 47000000);
    QCOMPARE(m_ws.channel(4).tx, 44630000);
    QVERIFY(!m_ws.channel(3).isProgrammed());
    QCOMPARE(m_ws.history().undoText(), u"Change 1 channels: Tx Freq"_qs);
}

void TestFieldChangeDialog::enterAppliesEscapeCancels()
{
    FieldChangeDialog &first = open({1});
    tick(first.toggle(Vox));
    QVERIFY(first.toggle(Vox)->isChecked());
    choose(first.editor(Vox), 1);
    QTest::keyClick(first.editor(Vox), Qt::Key_Escape);
    QCOMPARE(first.result(), int(QDialog::Rejected));
    QVERIFY(!m_ws.channel(1).vox);
    QCOMPARE(m_ws.history().undoText(), u"Setup"_qs);

    FieldChangeDialog &second = open({1});
    typeInto(second.editor(Name), u"Calls"_qs);
    QTest::keyClick(second.editor(Name), Qt::Key_Return);
    QCOMPARE(second.result(), int(QDialog::Accepted));
    QCOMPARE(m_ws.channel(1).name, u"CALLS"_qs);
}

// Ctrl+Shift+E on the grid opens the dialog on the selected rows.
void TestFieldChangeDialog::openedFromTheMenuOnTheSelection()
{
    WindowWithGrid shown;
    QVERIFY(shown.start());
    ChannelEdits(shown.workspace).replaceAll(m_ws.channels(), u"Setup"_qs);
    ChannelGridView &grid = shown.form->grid();
    grid.selectChannels({2, 4});
    QStringList channels;
    QTimer::singleShot(0, this, [&channels] {
        auto *dialog = qobject_cast<FieldChangeDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const QAbstractItemModel *model = dialog->preview()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            channels.append(model->index(row, 0).data().toString());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(&grid, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(channels, QStringList({u"2"_qs, u"4"_qs}));
}

QTEST_MAIN(TestFieldChangeDialog)
#include "test_field_change_dialog.moc"
