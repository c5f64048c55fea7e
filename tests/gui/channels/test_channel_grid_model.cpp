#include "channel_test_rows.h"
#include "gui/channels/channel_grid_model.h"
#include "model/channels/channel_codec.h"
#include "model/channels/channel_record.h"
#include "model/edits/cell_edit_rules.h"
#include "model/edits/workspace.h"
#include "test_images.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

class TestChannelGridModel : public QObject
{
    Q_OBJECT

private slots:
    void passesTheModelTester();
    void refreshOfTheDefaultImage();
    void languageSwitchKeepsTextsAndBytesConsistent();
    void commitAfterDeleteTouchesOnlyRecords();
    void commitStoresRecordsChangedBehindTheGrid();
    void nameOfAnUnprogrammedRowIsStored();
    void reordering();
    void editShowsWhatIsStored();
    void everyEditIsAnnounced();
    void announcesOnlyRowsWhoseTextsChanged();
    void roundFrequencyReadsTheCell();
};

void TestChannelGridModel::passesTheModelTester()
{
    Workspace workspace;
    ChannelRows table(workspace);
    ChannelGridModel model(workspace);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    setRowCells(table, 2, NewChannel145);
    ChannelEdits edits(workspace);
    edits.moveDown(edits.moveUp(2));
    edits.deleteChannel(2);
    workspace.setLanguage(1);
    QCOMPARE(model.rowCount(), 128);
    QCOMPARE(model.columnCount(), 13);
    QCOMPARE(model.headerData(4, Qt::Vertical).toString(), u"5"_qs);
    QCOMPARE(model.data(model.index(4, 0)).toString(), u"5"_qs);
    QCOMPARE(model.data(model.index(3, 3), Qt::TextAlignmentRole).value<Qt::Alignment>(),
        Qt::Alignment(Qt::AlignCenter));
}

void TestChannelGridModel::refreshOfTheDefaultImage()
{
    Workspace workspace;
    ChannelRows table(workspace);
    setRowCells(table, 9, NewChannel145);
    workspace.replaceImage(defaultImage());
    for (int row = 1; row <= ChannelCount; ++row) {
        QCOMPARE(table.text(row, ChannelColumn::Number), QString::number(row));
        QCOMPARE(rowCells(table, row), u"|||||||||||"_qs);
    }
    const QStringList headers = {u"CH."_qs, u"Rx Freq"_qs, u"Tx Freq"_qs, u"Dec."_qs, u"Enc."_qs,
        u"TX Power"_qs, u"W/N"_qs, u"Scan Add"_qs, u"Beat Shift"_qs, u"BCL"_qs, u"VOX"_qs,
        u"OPTION"_qs, u"Name"_qs};
    const ChannelGridModel model(workspace);
    for (int c = 0; c < ChannelColumn::Count; ++c)
        QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), headers[c]);
}

// The commit compares cells with the words of the current language, so a grid refreshed in
// Chinese commits to the same bytes as one in English.
void TestChannelGridModel::languageSwitchKeepsTextsAndBytesConsistent()
{
    Workspace workspace;
    ChannelRows table(workspace);
    setRowCells(table, 1, u"145.00625|145.60625|67.0|None|Mid|Narrow|No|Off|On|On|Compand|AB"_qs);
    const QByteArray english = workspace.image().toByteArray();
    workspace.setLanguage(1);
    QCOMPARE(
        ChannelGridModel(workspace).headerData(ChannelColumn::Rx, Qt::Horizontal), u"接收频率"_qs);
    QCOMPARE(rowCells(table, 1), u"145.00625|145.60625|67.0|67.0|中|窄带|否|关|开|开|压扩|AB"_qs);
    table.setText(1, ChannelColumn::Encode, u"无"_qs);
    QCOMPARE(workspace.image().toByteArray(), english);
}

void TestChannelGridModel::commitAfterDeleteTouchesOnlyRecords()
{
    Workspace workspace;
    for (int a = 0x0FC; a < 0x200; ++a)
        setByte(workspace, a, static_cast<quint8>(a));
    const QByteArray between = workspace.image().read(0x0FC, 0x200 - 0x0FC);
    ChannelRows table(workspace);
    for (int row = 1; row <= 20; ++row)
        setRowCells(table, row, NewChannel145);
    const QByteArray programmed = workspace.image().read(ChannelRecord::address(2), 14);
    ChannelEdits(workspace).deleteChannel(3);
    QCOMPARE(rowCells(table, 3), u"|||||||||||"_qs);
    QCOMPARE(workspace.image().read(ChannelRecord::address(3), 14), QByteArray(14, '\xFF'));
    QCOMPARE(workspace.image().read(ChannelRecord::address(2), 14), programmed);
    QCOMPARE(workspace.image().read(ChannelRecord::address(4), 14), programmed);
    QCOMPARE(workspace.image().read(0x0FC, 0x200 - 0x0FC), between);
    QCOMPARE(workspace.image().read(ChannelRecord::address(19), 14), programmed);
}

// A record changed behind the grid (as a memory map edit or an undo can) is what the channel
// then holds; an edit of the channel stores its whole record again, tidied.
void TestChannelGridModel::commitStoresRecordsChangedBehindTheGrid()
{
    const int record = ChannelRecord::address(5);
    const QByteArray untidy = patternImage().read(record, ChannelRecord::Size);
    MemoryImage image = programmedImage();
    image.write(record, untidy);
    Workspace workspace;
    workspace.replaceImage(image);
    ChannelRows table(workspace);
    QVERIFY(table.isProgrammed(5));
    QCOMPARE(workspace.image().read(record, ChannelRecord::Size), untidy);
    const Channel behind = ChannelCodec::decode(workspace.image(), record);
    QCOMPARE(workspace.channel(5), behind);
    QCOMPARE(rowCells(table, 5).split(u'|').value(0), Frequency::mhzText(*behind.rx));

    table.setText(5, ChannelColumn::Name, u"X"_qs);
    QVERIFY(workspace.image().read(record, ChannelRecord::Size) != untidy);
    Channel named = behind;
    named.name = u"X"_qs;
    QCOMPARE(ChannelCodec::decode(workspace.image(), record), named);
    workspace.undo();
    QCOMPARE(workspace.image().read(record, ChannelRecord::Size), untidy);
    QCOMPARE(workspace.channel(5), behind);
}

void TestChannelGridModel::nameOfAnUnprogrammedRowIsStored()
{
    Workspace workspace;
    ChannelRows table(workspace);
    table.setText(7, ChannelColumn::Name, u"AB"_qs);
    QCOMPARE(workspace.image().read(ChannelRecord::address(7), 14).toHex().toUpper(),
        QByteArray("FFFFFFFFFFFFFFFFFFFF28BFFFFC"));
    QCOMPARE(rowCells(table, 7), u"|||||||||||"_qs);
}

// Each command gives the row the channel is at afterwards; the image follows every move.
void TestChannelGridModel::reordering()
{
    Workspace workspace;
    ChannelRows table(workspace);
    const QString five
        = u"146.00000|146.60000|67.0|D023N|Low|Narrow|No|Beat Shift1|On|On|Scramble|R5"_qs;
    const QString six = u"147.00000|147.00000|None|None|High|Wide|Yes|Off|Off|Off|Off|R6"_qs;
    setRowCells(table, 1, NewChannel145);
    setRowCells(table, 5, five);
    setRowCells(table, 6, six);

    ChannelEdits edits(workspace);
    QCOMPARE(edits.moveUp(1), 1);
    QCOMPARE(rowCells(table, 1), NewChannel145);
    QCOMPARE(edits.moveDown(128), 128);
    QCOMPARE(edits.moveUp(2), 1);
    QCOMPARE(rowCells(table, 2), NewChannel145);
    QCOMPARE(rowCells(table, 1), u"|||||||||||"_qs);
    QCOMPARE(table.text(1, ChannelColumn::Number), u"1"_qs);

    QCOMPARE(edits.moveDown(5), 6);
    QCOMPARE(rowCells(table, 6), five);
    QCOMPARE(rowCells(table, 5), six);
    // Everything but the beat shift, which is never stored, travels with the channel.
    QCOMPARE(rowCells(table, 6), five);
    QCOMPARE(table.text(5, ChannelColumn::Name), u"R6"_qs);

    QCOMPARE(edits.deleteChannel(0), 0);
    QCOMPARE(edits.moveUp(0), 0);
    QCOMPARE(rowCells(table, 6), five);
}

// A row is committed when it is written, and the grid then shows what the record holds: a
// decode tone without an encode tone is stored with the first CTCSS tone as encode tone.
void TestChannelGridModel::editShowsWhatIsStored()
{
    Workspace workspace;
    ChannelRows table(workspace);
    QSignalSpy changes(&workspace, &Workspace::imageChanged);
    setRowCells(table, 4, u"145.12500|145.12500|D023N|None|High|Wide|Yes|Off|Off|Off|Off|"_qs);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(table.text(4, ChannelColumn::Encode), u"67.0"_qs);
    table.setText(4, ChannelColumn::Tx, QString());
    QCOMPARE(table.text(4, ChannelColumn::Tx), u"145.12500"_qs);
    QCOMPARE(changes.size(), 1); // TX equal to RX was stored already
    table.setText(4, ChannelColumn::BeatShift, u"Beat Shift2"_qs);
    QCOMPARE(table.text(4, ChannelColumn::BeatShift), u"Beat Shift2"_qs);
    QCOMPARE(changes.size(), 1);
}

// A view that copies only the cells the model announces ends up showing what the channels
// hold, whatever edits and image changes happened: no change goes unannounced.
void TestChannelGridModel::everyEditIsAnnounced()
{
    Workspace workspace;
    ChannelRows table(workspace);
    ChannelGridModel model(workspace);
    const auto cells = [&model](int row) {
        QStringList texts;
        for (int c = 0; c < ChannelColumn::Count; ++c)
            texts.append(model.data(model.index(row, c)).toString());
        return texts;
    };
    QList<QStringList> seen;
    for (int row = 0; row < ChannelCount; ++row)
        seen.append(cells(row));
    connect(&model, &QAbstractItemModel::dataChanged, this,
        [&](const QModelIndex &from, const QModelIndex &to) {
            for (int row = from.row(); row <= to.row(); ++row) {
                for (int c = from.column(); c <= to.column(); ++c)
                    seen[row][c] = model.data(model.index(row, c)).toString();
            }
        });
    setRowCells(table, 3, NewChannel145);
    table.setText(3, ChannelColumn::Name, u"AB"_qs);
    table.setText(4, ChannelColumn::Name, u"CD"_qs);
    table.moveRow(3, 9);
    table.clearRows(8, 2);
    setRowCells(table, 20, NewChannel145);
    table.setText(20, ChannelColumn::BeatShift, u"Beat Shift1"_qs); // stores no byte
    workspace.edit({}, [](MemoryImage &image) { image.write(0xF50, QByteArray(4, '\0')); });
    workspace.replaceImage(programmedImage());
    workspace.setLanguage(1);
    for (int row = 0; row < ChannelCount; ++row)
        QCOMPARE(seen[row], cells(row));
}

// The first and last row of each announced change.
static QList<QPair<int, int>> announced(const QSignalSpy &spy)
{
    QList<QPair<int, int>> rows;
    for (const QList<QVariant> &change : spy)
        rows.append({change[0].toModelIndex().row(), change[1].toModelIndex().row()});
    return rows;
}

void TestChannelGridModel::announcesOnlyRowsWhoseTextsChanged()
{
    Workspace workspace;
    ChannelRows table(workspace);
    for (int row : {3, 4, 9})
        setRowCells(table, row, NewChannel145);
    ChannelGridModel model(workspace);
    QSignalSpy rows(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);

    setByte(workspace, 0xE1C, 0x12); // a VFO byte, in no channel record
    QCOMPARE(rows.size(), 0);

    QList<ChannelRow> written = table.rows(3, 7);
    written[0][ChannelColumn::Name] = u"A"_qs;
    written[6][ChannelColumn::Name] = u"B"_qs;
    table.writeRows(3, written);
    QCOMPARE(announced(rows), (QList<QPair<int, int>> {{2, 2}, {8, 8}}));

    // Bytes that change no text: the tone bytes of empty records and of a channel without
    // tones. Rows 3, 4 and 9 get other names.
    rows.clear();
    MemoryImage image = workspace.image();
    for (int row : {4, 5, 6, 9})
        image.set(ChannelRecord::address(row) + ChannelRecord::DecodeTone, 0x01);
    for (int row : {3, 4, 9})
        image.set(ChannelRecord::address(row) + ChannelRecord::Name, 0x00);
    workspace.replaceImage(image);
    QCOMPARE(announced(rows), (QList<QPair<int, int>> {{2, 3}, {8, 8}}));
    QCOMPARE(headers.size(), 0);
}

// A TX snaps to the raster of its channel's RX, an RX to the nearer raster.
void TestChannelGridModel::roundFrequencyReadsTheCell()
{
    Workspace workspace;
    ChannelRows table(workspace);
    table.setText(3, ChannelColumn::Rx, u"145.00625"_qs);
    CellEditRules rules(workspace);
    rules.validateText({3, ChannelColumn::Tx}, u"145.6071"_qs);
    QCOMPARE(table.text(3, ChannelColumn::Tx), u"145.60625"_qs);
    rules.validateText({3, ChannelColumn::Rx}, u"145.0071"_qs);
    QCOMPARE(table.text(3, ChannelColumn::Rx), u"145.00750"_qs);
    QCOMPARE(Frequency::roundFrequency(u"145.0071"_qs, ChannelColumn::Power, u"145.00750"),
        u"145.0071"_qs);
}

QTEST_GUILESS_MAIN(TestChannelGridModel)
#include "test_channel_grid_model.moc"
