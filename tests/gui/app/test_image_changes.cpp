/*
 * Runs commands, keys, clicks, a paste and a CSV import against a real main window with its
 * channel grid, and checks that one run of a command raises one image change. A data table holds
 * one closure per command. The single test body spies on the workspace, runs the closure, counts
 * the signals and then compares workspace, table rows, grid model and title with a fresh decoding
 * of the image. The fixture is rebuilt around each row, so a step may leave the image in whatever
 * state it likes.
 */
#include "channel_test_rows.h"
#include "fake_serial_link.h"
#include "gui/app/application.h"
#include "gui/app/main_window.h"
#include "gui/channels/channel_grid_model.h"
#include "gui/channels/channel_grid_view.h"
#include "gui/channels/channel_window.h"
#include "gui/link/clone_commands.h"
#include "model/channels/channel_codec.h"
#include "model/channels/channel_format.h"
#include "model/channels/channel_record.h"
#include "model/edits/workspace.h"
#include "model/formats/data_file.h"
#include "model/link/port_map.h"
#include "scripted_ui_services.h"
#include "simulated_radio.h"
#include "test_images.h"
#include "window_with_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Every command that changes the image does so through the workspace's one door: exactly one
// change signal, after which every view shows the image.
class TestImageChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneSignalAndTheViewsFollow_data();
    void oneSignalAndTheViewsFollow();

private:
    // Not a slot, so Qt Test does not run it as a test of its own; the test body calls it after
    // the step.
    void viewsShowTheImage() const;

    // Belongs to the test object, not to the fixture: the files are written once by the data
    // function and must outlast the cleanup after each row. The directory is removed with the
    // object.
    QTemporaryDir m_dir;
    // Owns the objects the four pointers below refer to; they are valid only between init() and
    // cleanup().
    std::unique_ptr<WindowWithGrid> m_fixture;
    Workspace *m_workspace = nullptr;
    ScriptedUiServices *m_ui = nullptr;
    MainWindow *m_window = nullptr;
    ChannelWindow *m_form = nullptr;
};

using Step = std::function<void(TestImageChanges *, MainWindow &, ChannelWindow &)>;
// A data column travels through QVariant, which needs the closure type known to the meta-type
// system.
Q_DECLARE_METATYPE(Step)

void TestImageChanges::initTestCase()
{
    // Comes first, so that a location asked of QStandardPaths from here on is a test location and
    // not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    Application::configureSettings();
}

void TestImageChanges::init()
{
    // Nothing saved by an earlier row may leak into this one. The port entry has to follow the
    // clearing, and both precede the window.
    QSettings().clear();
    QSettings().setValue(PortMap::settingsKey(1), u"/dev/ttyFAKE"_qs);
    m_fixture = std::make_unique<WindowWithGrid>();
    m_workspace = &m_fixture->workspace;
    m_ui = &m_fixture->ui;
    m_window = &m_fixture->window;
    m_form = m_fixture->form;
    m_window->cloneCommands()->setTiming({0, 30, 0, 0, 0});
    // The factory builds a new link at each call, with a simulated radio answering from an image
    // filled with 0x05, so Read needs no serial port.
    m_window->cloneCommands()->setLinkFactory([] {
        auto link = std::make_unique<FakeSerialLink>();
        link->responder = SimulatedRadio::responder(filled(0x05));
        return link;
    });
    QVERIFY(m_fixture->start());
    // Two programmed channels for the commands to move and delete.
    for (int row : {1, 2}) {
        // The row's present texts are kept and only the receive frequency is replaced: row 1 gets
        // 145.12500 and row 2 gets 146.12500. Row 2 is written last, so it is the step that the
        // Undo row takes back.
        ChannelRow texts = ChannelRows(*m_workspace).row(row);
        texts[ChannelColumn::Rx] = u"14%1.12500"_qs.arg(row + 4);
        ChannelRows(*m_workspace).writeRows(row, {texts});
    }
    // The commands act on the current row: from row 2, CH Up must end in row 1 and CH Down in row
    // 3, with the column unchanged.
    m_form->grid().setCurrentCell({2, ChannelColumn::Power});
    m_form->grid().setFocus();
}

void TestImageChanges::cleanup()
{
    m_fixture.reset();
}

void TestImageChanges::oneSignalAndTheViewsFollow_data()
{
    // Qt Test calls this once, before init() has built a fixture. The closures therefore capture
    // nothing but file paths and receive the windows as arguments when they run.
    QTest::addColumn<Step>("step");
    const QString file = m_dir.filePath(u"open.dat"_qs);
    QVERIFY(saveDataFile(file, programmedImage()));
    QTest::newRow("New") << Step([](TestImageChanges *t, MainWindow &window, ChannelWindow &) {
        // The answer is queued before the command, because the question is asked inside
        // dispatch().
        t->m_ui->answers.enqueue(UiServices::Ok);
        window.dispatch(u"miNew"_qs);
    });
    QTest::newRow("Open") << Step([file](TestImageChanges *t, MainWindow &window, ChannelWindow &) {
        t->m_ui->answers.enqueue(UiServices::No); // do not save the two channels
        t->m_ui->openNames.enqueue(file);
        window.dispatch(u"miOpen"_qs);
    });
    QTest::newRow("Read") << Step([](TestImageChanges *, MainWindow &window, ChannelWindow &) {
        window.dispatch(u"miRead"_qs);
    });
    QTest::newRow("cell edit") << Step([](TestImageChanges *, MainWindow &, ChannelWindow &form) {
        form.grid().setCurrentCell({5, ChannelColumn::Rx});
        QTest::keyClicks(&form.grid(), u"446.1"_qs);
        // Typing has opened an editor over the cell, so Return goes to the widget that now has the
        // focus, not to the grid.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::newRow("CH Up key") << Step([](TestImageChanges *, MainWindow &, ChannelWindow &form) {
        QTest::keyClick(&form.grid(), Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form.grid().currentCell(), (GridCell {1, ChannelColumn::Power}));
    });
    QTest::newRow("CH Down key") << Step([](TestImageChanges *, MainWindow &, ChannelWindow &form) {
        QTest::keyClick(&form.grid(), Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form.grid().currentCell(), (GridCell {3, ChannelColumn::Power}));
    });
    QTest::newRow("CH Del key") << Step([](TestImageChanges *, MainWindow &, ChannelWindow &form) {
        QTest::keyClick(&form.grid(), Qt::Key_Delete, Qt::ControlModifier);
        QVERIFY(!form.workspace().channel(2).isProgrammed());
    });
    QTest::newRow("CH Up button") << Step(
        [](TestImageChanges *, MainWindow &, ChannelWindow &form) {
            QTest::mouseClick(form.moveUpButton(), Qt::LeftButton);
        });
    QTest::newRow("Undo key") << Step([](TestImageChanges *, MainWindow &, ChannelWindow &form) {
        QTest::keyClick(&form.grid(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!form.workspace().channel(2).isProgrammed());
    });
    QTest::newRow("Paste key") << Step([](TestImageChanges *, MainWindow &, ChannelWindow &form) {
        // Two lines pasted at row 5: the first fills two cells there, the second one cell in row
        // 6. Channel 6 being programmed shows that the second line arrived, still within one
        // signal.
        QApplication::clipboard()->setText(u"146.5\t146.5\n147.5\n"_qs);
        form.grid().setCurrentCell({5, ChannelColumn::Rx});
        QTest::keyClick(&form.grid(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(form.workspace().channel(6).isProgrammed());
    });
    const QString csv = m_dir.filePath(u"list.csv"_qs);
    QFile list(csv);
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
               "DtcsPolarity,Mode\n9,NINE,446.1,,0,,,,,,FM\n");
    // Closing flushes the text to disk before a step opens the file by name.
    list.close();
    QTest::newRow("Import CSV") << Step(
        [csv](TestImageChanges *t, MainWindow &window, ChannelWindow &) {
            t->m_ui->openNames.enqueue(csv);
            window.dispatch(u"miImportCsv"_qs);
            QCOMPARE(ChannelRows(*t->m_workspace).text(9, ChannelColumn::Name), u"NINE"_qs);
        });
}

void TestImageChanges::oneSignalAndTheViewsFollow()
{
    QFETCH(Step, step);
    // Attached after init(), so the two channels written there are not counted.
    QSignalSpy changes(m_workspace, &Workspace::imageChanged);
    step(this, *m_window, *m_form);
    QCOMPARE(changes.size(), 1);
    viewsShowTheImage();
    // The grid has the keyboard as soon as the main window is active again.
    QTRY_COMPARE(m_window->focusWidget(), &m_form->grid());
}

// The grid holds what decoding the image gives (the beat shift, which is not stored, aside),
// and the title names the current file.
void TestImageChanges::viewsShowTheImage() const
{
    const ChannelFormat format(m_workspace->texts(), m_workspace->state().language);
    const ChannelRows table(*m_workspace);
    // Channel numbers start at 1. Each pass checks three layers in turn: the workspace's record
    // against the decoded bytes, the table's texts against the formatted record, and the grid
    // model's cell against the same text.
    for (int row = 1; row <= ChannelCount; ++row) {
        Channel channel = ChannelCodec::decode(m_workspace->image(), ChannelRecord::address(row));
        channel.beatShift = m_workspace->channel(row).beatShift;
        QCOMPARE(m_workspace->channel(row), channel);
        const ChannelRow decoded = format.row(channel, row);
        QCOMPARE(table.row(row), decoded);
        const QModelIndex cell = m_form->gridModel().indexOf({row, ChannelColumn::Rx});
        QCOMPARE(cell.data().toString(), decoded[ChannelColumn::Rx]);
    }
    QCOMPARE(m_window->windowTitle(), m_workspace->title());
}

// The class is declared in this source file, so the moc output has to be included below it.
QTEST_MAIN(TestImageChanges)
#include "test_image_changes.moc"
