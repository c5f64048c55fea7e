/*
 * Compares an open workspace with a second memory image and works the compare window by mouse and
 * keyboard. init() builds the same pair for each test, alike but for two channels and one setting,
 * and the window follows the workspace through copies and undo. Table row n stands for channel n +
 * 1, and columnOf() finds a cell on either side. The last two tests leave that window aside and go
 * through the menu commands of a whole main window, once with files and once with a simulated
 * radio on a port.
 */
#include "gui/app/application.h"
#include "gui/compare/compare_rows_model.h"
#include "gui/compare/compare_window.h"
#include "gui/link/clone_commands.h"
#include "main_window_fixture.h"
#include "model/channels/channel_record.h"
#include "model/edits/workspace.h"
#include "model/formats/backup_store.h"
#include "model/formats/data_file.h"
#include "model/formats/radio_text.h"
#include "model/image/image_map.h"
#include "model/link/port_map.h"
#include "model/settings/settings_script.h"
#include "model/texts/compare_window_text_ids.h"
#include "model/texts/text_ids.h"
#include "sim_process.h"
#include "test_images.h"

#include <QCheckBox>
#include <QFile>
#include <QMdiArea>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// The compare window as a person uses it: rows aligned by channel with the changed cells
// marked, unchanged rows folded, F8 and Shift+F8, and Copy to This Side of channels and of a
// settings section, each one undo step of the document that the window follows.
class TestCompareWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void alignsMarksAndFolds();
    void stepsThroughDifferencesWithF8();
    void copiesSelectedChannelsAsOneStep();
    void copiesASettingsSectionAsOneStep();
    void compareWithOpensDataFilesAndTexts();
    void compareWithReadsTheRadioOnTheCable();

private:
    void clickRow(int row);

    std::unique_ptr<Workspace> m_workspace;
    // Has no parent and is deleted by cleanup(), before the workspace it follows.
    CompareWindow *m_window = nullptr;
    MemoryImage m_other;
};

namespace {

// Uses the same address and bit arguments as the setBits() call in init(), so it reads back the 5
// planted in the compared image.
int tot(const MemoryImage &image)
{
    return image.bits(ImageMap::Option::TimeOutTimer.address, 7, 4);
}

// The model column of a grid column on one side (0 this, 1 the compared radio).
int columnOf(int gridColumn, int side)
{
    // Column 0 holds the channel number, and the two sides follow, each SideWidth wide. The third
    // entry of SideColumns is therefore column 3 on this side and 3 + SideWidth on the other. The
    // grid column must be in SideColumns; for one that is not, the result is the index of some
    // other column.
    const auto &columns = CompareRowsModel::SideColumns;
    const auto at = std::find(columns.begin(), columns.end(), gridColumn) - columns.begin();
    return 1 + side * CompareRowsModel::SideWidth + static_cast<int>(at);
}

} // namespace

void TestCompareWindow::initTestCase()
{
    // Test mode comes before the settings are configured, so that no path is looked up outside the
    // test directories. The cable test later writes a port into these settings.
    QStandardPaths::setTestModeEnabled(true);
    Application::configureSettings();
}

// The compared radio differs in channel 5's name, channel 9's RX and the TOT.
void TestCompareWindow::init()
{
    m_workspace = std::make_unique<Workspace>();
    m_workspace->replaceImage(programmedImage(), Workspace::Replacement::Clean);
    // Starts as an equal image, so the three changes below are the only differences and the tests
    // can count on exactly rows 4 and 8 and one setting.
    m_other = programmedImage();
    m_other.set(ChannelRecord::address(5) + ChannelRecord::Name, 0x45);
    m_other.set(ChannelRecord::address(9) + ChannelRecord::RxLow, 0x20);
    m_other.setBits(ImageMap::Option::TimeOutTimer.address, 7, 4, 5);
    m_window = new CompareWindow(*m_workspace, m_other, u"club.dat"_qs);
    m_window->show();
    // The tests click at cell positions, which are settled only once the window is shown and laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestCompareWindow::cleanup()
{
    // The window goes first because it refers to the workspace. The pointer is then cleared, so
    // that a later init() failing early does not lead to a second delete.
    delete m_window;
    m_window = nullptr;
    m_workspace.reset();
}

void TestCompareWindow::clickRow(int row)
{
    QTableView *table = m_window->channelTable();
    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // table. The row must be in sight: a folded row has an empty rectangle.
    const QRect cell = table->visualRect(table->model()->index(row, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

void TestCompareWindow::alignsMarksAndFolds()
{
    QTableView *table = m_window->channelTable();
    const QAbstractItemModel &rows = *table->model();
    const int name = ChannelColumn::Name;
    // Row 4 is channel 5, whose name differs. Both sides carry the mark, in the text as well as in
    // the background, so the difference does not rest on colour alone.
    QVERIFY(rows.data(rows.index(4, columnOf(name, 1))).toString().startsWith(u"\u2260 "));
    QVERIFY(rows.data(rows.index(4, columnOf(name, 0))).toString().startsWith(u"\u2260 "));
    // The same row's RX is equal, and its background is checked to be unset below: the marking
    // goes by cell, not by row.
    QCOMPARE(rows.data(rows.index(4, columnOf(ChannelColumn::Rx, 0))).toString(),
        rows.data(rows.index(4, columnOf(ChannelColumn::Rx, 1))).toString());
    QVERIFY(rows.data(rows.index(4, columnOf(name, 0)), Qt::BackgroundRole).isValid());
    QVERIFY(
        !rows.data(rows.index(4, columnOf(ChannelColumn::Rx, 0)), Qt::BackgroundRole).isValid());
    // Row n is channel n + 1 on both sides.
    QCOMPARE(rows.data(rows.index(8, 0)).toInt(), 9);
    // The text for screen readers names the channel, the field and this side's value before the
    // arrow.
    QVERIFY(rows.data(rows.index(8, 0), Qt::AccessibleTextRole)
                .toString()
                .startsWith(u"Channel 9: Rx Freq 136.10000 -> "_qs));
    QCOMPARE(rows.data(rows.index(0, 0), Qt::AccessibleTextRole).toString(), u"Channel 1: same"_qs);

    // Unchanged rows are folded from the start, which leaves channels 5 and 9.
    QList<int> shown;
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (!table->isRowHidden(row))
            shown.append(row);
    }
    QCOMPARE(shown, (QList<int> {4, 8}));
    QCheckBox *hide = m_window->hideUnchangedBox();
    // Near the left edge, where the box itself is drawn. The click unticks it, and row 0, an
    // unchanged channel, comes back.
    QTest::mouseClick(hide, Qt::LeftButton, {}, QPoint(8, hide->height() / 2));
    QVERIFY(!table->isRowHidden(0));

    const QTreeWidget *settings = m_window->settingsList();
    // Only the TOT differs among the settings, so there is one section, with the TOT as its first
    // line.
    QCOMPARE(settings->topLevelItemCount(), 1);
    QCOMPARE(settings->topLevelItem(0)->text(0), u"Optional Features"_qs);
    QCOMPARE(settings->topLevelItem(0)->child(0)->text(0), u"TOT"_qs);
}

void TestCompareWindow::stepsThroughDifferencesWithF8()
{
    QTableView *table = m_window->channelTable();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_F8);
    QCOMPARE(table->currentIndex().row(), 4);
    QTest::keyClick(table, Qt::Key_F8);
    QCOMPARE(table->currentIndex().row(), 8);
    QTest::keyClick(table, Qt::Key_F8); // none after the last
    QCOMPARE(table->currentIndex().row(), 8);
    // Goes from 8 back to 4: the F8 that found nothing further neither wrapped round nor moved the
    // current row.
    QTest::keyClick(table, Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(table->currentIndex().row(), 4);
}

void TestCompareWindow::copiesSelectedChannelsAsOneStep()
{
    const MemoryImage before = m_workspace->image();
    clickRow(4);
    QTableView *table = m_window->channelTable();
    const QRect nine = table->visualRect(table->model()->index(8, 1));
    // Ctrl adds row 8 to the selection and keeps row 4, so one press of the button copies both
    // channels.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, nine.center());
    QTest::mouseClick(m_window->copyChannelsButton(), Qt::LeftButton);
    // A second workspace on the compared image, to read its channels in the same form as those of
    // the open one.
    Workspace other;
    other.replaceImage(m_other, Workspace::Replacement::Clean);
    QCOMPARE(m_workspace->channel(5), other.channel(5));
    QCOMPARE(m_workspace->channel(9), other.channel(9));
    // The window compares again by itself after the copy: no channel differs any more. After the
    // undo below both are listed again.
    QCOMPARE(m_window->rows().comparison().channels.size(), 0);
    QCOMPARE(tot(m_workspace->image()), tot(before)); // the settings stay
    m_workspace->undo();
    QCOMPARE(m_workspace->image(), before);
    QCOMPARE(m_window->rows().comparison().channels.size(), 2);
}

void TestCompareWindow::copiesASettingsSectionAsOneStep()
{
    const MemoryImage before = m_workspace->image();
    const Channel five = m_workspace->channel(5);
    QTreeWidget *settings = m_window->settingsList();
    // This rectangle hides the function tot() for the rest of the test, hence ::tot below. The
    // section must stand open, since a line inside a folded one has no rectangle to click.
    const QRect tot = settings->visualItemRect(settings->topLevelItem(0)->child(0));
    QTest::mouseClick(settings->viewport(), Qt::LeftButton, {}, tot.center());
    QPushButton *copy = m_window->copySectionButton();
    // The click was on the TOT line, not on the section's heading: a line inside a section is
    // enough to choose the section for copying.
    QVERIFY(copy->isEnabled());
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(::tot(m_workspace->image()), 5);
    QCOMPARE(m_workspace->channel(5), five); // the channels stay
    m_workspace->undo();
    QCOMPARE(m_workspace->image(), before);
}

// File > Compare With... opens the window on a data file or a radio text alike; a file that is
// neither is refused with the reason and opens nothing.
void TestCompareWindow::compareWithOpensDataFilesAndTexts()
{
    QTemporaryDir dir;
    // As a data file stores it: a save sets bits the radio ignores.
    QVERIFY(saveDataFile(dir.filePath(u"base.dat"_qs), programmedImage()));
    // Read back from the file so that the open document already has the bits a save sets;
    // otherwise they could show up as differences that nobody made.
    const MemoryImage base = loadDataFile(dir.filePath(u"base.dat"_qs)).value();
    MemoryImage other = base;
    other.set(ChannelRecord::address(5) + ChannelRecord::Name, 0x45);
    QVERIFY(saveDataFile(dir.filePath(u"club.dat"_qs), other));
    // The text file is written from a workspace, so the other image is loaded into one. Both files
    // then describe the same radio and must give the same comparison.
    Workspace otherSide;
    otherSide.replaceImage(other, Workspace::Replacement::Clean);
    QFile text(dir.filePath(u"club.txt"_qs));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write(RadioText::write(otherSide).value());
    text.close();
    QFile bad(dir.filePath(u"bad.dat"_qs));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // The length is given because the first byte is zero, where a plain C string would end.
    bad.write(QByteArray("\0\1\2", 3));
    bad.close();

    MainWindowFixture f;
    f.workspace.replaceImage(base, Workspace::Replacement::Clean);
    for (const QString &name : {u"club.dat"_qs, u"club.txt"_qs}) {
        // The answer to the file dialog has to be waiting before the command is dispatched,
        // because the command asks for the name while it runs.
        f.ui.openNames.enqueue(dir.filePath(name));
        f.window.dispatch(u"miCompareWith"_qs);
        auto *window = qobject_cast<CompareWindow *>(f.window.childWindowArea()->activeSubWindow());
        QVERIFY(window);
        const auto *five = window->rows().comparison().channel(5);
        // Null when channel 5 does not differ, so this has to hold before its changes are read.
        QVERIFY(five);
        QCOMPARE(five->changes.first().field, u"Name"_qs);
        QCOMPARE(window->windowTitle(), u"Compare with "_qs + name);
        // Closed so that the active window of the next round is the one just opened, and so that
        // none is left for the bad file.
        window->close();
    }
    f.ui.openNames.enqueue(dir.filePath(u"bad.dat"_qs));
    f.window.dispatch(u"miCompareWith"_qs);
    // The list holds messages since the fixture was made, so a single entry also shows that the
    // two good files opened without one.
    QCOMPARE(f.ui.shownIds(), QList<int> {TextId::CompareNotRead});
}

// Compare with Radio on the Cable reads the radio on the port of the settings, asks nothing,
// keeps the read as a backup and leaves the open radio as it was; the bytes the radio does not
// send are not differences. A port that cannot be opened is told and opens no window.
void TestCompareWindow::compareWithReadsTheRadioOnTheCable()
{
    QTemporaryDir dir;
    // As a data file stores it: a save sets bits the radio ignores.
    QVERIFY(saveDataFile(dir.filePath(u"base.dat"_qs), programmedImage()));
    const MemoryImage base = loadDataFile(dir.filePath(u"base.dat"_qs)).value();
    MemoryImage radio = base;
    radio.set(ChannelRecord::address(5) + ChannelRecord::Name, 0x45);
    radio.setBits(ImageMap::Option::TimeOutTimer.address, 7, 4, 5);
    QVERIFY(saveDataFile(dir.filePath(u"radio.dat"_qs), radio));
    // Serves radio.dat as a radio on a device path of its own. It is declared before the main
    // window and so outlives it.
    SimProcess sim({dir.filePath(u"radio.dat"_qs)});
    QVERIFY2(!sim.devicePath().isEmpty(), qPrintable(sim.errorText()));
    // The command takes its port from the settings. Port 1 now leads to the simulator's device,
    // while the window title still calls it COM1.
    QSettings().setValue(PortMap::settingsKey(1), sim.devicePath());

    MainWindowFixture f;
    f.workspace.replaceImage(base, Workspace::Replacement::Clean);
    // A store in the temporary directory begins empty, so the one entry found later must come from
    // this read.
    const BackupStore backups(dir.filePath(u"backups"_qs));
    f.window.cloneCommands()->setBackupStore(backups);
    f.window.cloneCommands()->setTiming({1, 500, 0, 1, 1});
    f.window.dispatch(u"miCompareWithRadio"_qs);
    // Looked up without waiting, so dispatch() must return only when the read is over and the
    // window is open.
    auto *window = qobject_cast<CompareWindow *>(f.window.childWindowArea()->activeSubWindow());
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), u"Compare with Radio on COM1"_qs);
    // Refers into the window, so it must not be used once the window is closed below.
    const RadioComparison::Comparison &comparison = window->rows().comparison();
    QCOMPARE(comparison.channels.size(), 1);
    QCOMPARE(comparison.channels.first().channel, 5);
    QCOMPARE(comparison.sections.size(), 1);
    QCOMPARE(comparison.sections.first().changes.first().field, u"TOT"_qs);
    QCOMPARE(f.workspace.image(), base);
    QVERIFY(f.ui.shownIds().isEmpty());
    const QList<BackupStore::Entry> kept = backups.list();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().record.reason, BackupRecord::Reason::Read);
    // The backup holds the radio as it was read, with the changed name and TOT, and not the open
    // document, which still equals base.
    QCOMPARE(loadDataFile(kept.first().path).value(), radio);
    // Without this the old window could still be the active one, and the last check, that a failed
    // read opens none, would find it.
    window->close();

    // A path inside the temporary directory that was never created, so opening the port fails on
    // whatever machine runs the test.
    QSettings().setValue(PortMap::settingsKey(1), dir.filePath(u"no-such-port"_qs));
    f.window.dispatch(u"miCompareWithRadio"_qs);
    QCOMPARE(f.ui.shownIds(), QList<int> {TextId::CannotOpenPort});
    QVERIFY(!qobject_cast<CompareWindow *>(f.window.childWindowArea()->activeSubWindow()));
}

QTEST_MAIN(TestCompareWindow)
#include "test_compare_window.moc"
