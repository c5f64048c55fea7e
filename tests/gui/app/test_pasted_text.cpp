/*
 * Feeds the filtered line edits of several windows with text by paste and by drop and compares
 * what stays in the box. Each data row carries a function that opens a window on the row's Fixture
 * and returns one box, together with the text and the part to keep. The same test body then runs
 * over dialogs, the batch window, grid cell editors and the memory map. A second test follows
 * pasted digits from the password box into the memory image.
 */
#include "gui/channels/batch_window.h"
#include "gui/memory_map/memory_map_window.h"
#include "gui/settings/options_dialog.h"
#include "gui/settings/user_tone_dialog.h"
#include "gui/tuning/tuning_dialog.h"
#include "model/edits/workspace.h"
#include "named_child.h"
#include "test_images.h"
#include "window_owners.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

namespace {

struct Fixture : WindowOwners
{
    // Declared in the derived struct, so it is destroyed before the workspace and UI services of
    // WindowOwners that the window was built on.
    std::unique_ptr<QWidget> window;
};

// Opens a window and gives back one of its filtered boxes, shown, with the focus.
using OpenBox = std::function<QLineEdit *(Fixture &)>;

QWidget *shown(Fixture &f, QWidget *window)
{
    f.window.reset(window);
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

OpenBox optionsBox(const char *name)
{
    // Only the pointer is captured, so the name must outlive the data row; the string literals
    // passed below do.
    return [name](Fixture &f) {
        return namedChild<QLineEdit>(shown(f, new OptionsDialog(f.workspace, f.ui)), name);
    };
}

// A box of the batch edit window, after choosing the option that enables it, if any.
OpenBox batchBox(const char *name, const char *enabledBy = nullptr)
{
    return [name, enabledBy](Fixture &f) {
        QWidget *batch = shown(f, new BatchWindow(f.workspace, f.ui));
        if (enabledBy)
            QTest::mouseClick(namedChild<QRadioButton>(batch, enabledBy), Qt::LeftButton);
        auto *box = namedChild<QLineEdit>(batch, name);
        // Last, because a click on the option above can take the focus.
        box->setFocus();
        return box;
    };
}

// The in-cell editor of a user tone grid, opened by Enter on its current slot.
OpenBox userToneEditor(const char *grid)
{
    return [grid](Fixture &f) {
        auto *tones
            = namedChild<QTableWidget>(shown(f, new UserToneDialog(f.workspace, f.ui)), grid);
        tones->setFocus();
        QTest::keyClick(tones, Qt::Key_Return);
        // Null if Enter opened no line edit, which the test's QVERIFY(box) catches.
        return qobject_cast<QLineEdit *>(tones->indexWidget(tones->currentIndex()));
    };
}

QLineEdit *tuningValue(Fixture &f)
{
    auto *dialog = new TuningDialog(f.workspace, f.ui, f.settings, f.link);
    return shown(f, dialog) ? dialog->valueText() : nullptr;
}

QLineEdit *memoryMapEditor(Fixture &f)
{
    auto *map = static_cast<MemoryMapWindow *>(shown(f, new MemoryMapWindow(f.workspace)));
    map->grid()->setFocus();
    QTest::keyClick(map->grid(), Qt::Key_Return);
    return map->editor();
}

void paste(QLineEdit *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// A drag from another application: it enters the box, moves over it and is dropped there.
void drop(QLineEdit *box, const QString &text)
{
    // The events only point to this data; sendEvent() delivers at once, so it outlives all three.
    QMimeData data;
    data.setText(text);
    const QPoint at = box->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &dropped);
}

} // namespace

// Needed for OpenBox as a test data column; it specialises a Qt template, so it stands outside the
// anonymous namespace.
Q_DECLARE_METATYPE(OpenBox)

// Text that comes into a filtered box by paste or by drop keeps what typing the same
// characters would keep, in the form typing gives them, up to the box's length.
class TestPastedText : public QObject
{
    Q_OBJECT

private slots:
    void init() { QGuiApplication::clipboard()->clear(); }

    void pasteAndDropKeepWhatTypingKeeps_data();
    void pasteAndDropKeepWhatTypingKeeps();
    void passwordStoresThePastedDigits();
};

void TestPastedText::pasteAndDropKeepWhatTypingKeeps_data()
{
    QTest::addColumn<OpenBox>("open");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("password") << optionsBox("password") << u"ab1x"_qs << u"1"_qs;
    // Filtering comes before the length limit: cutting a12345 to four characters first would leave
    // only 123.
    QTest::newRow("password, past its length")
        << optionsBox("password") << u"a12345"_qs << u"1234"_qs;
    QTest::newRow("message") << optionsBox("message") << u"a.b!c"_qs << u"ABC"_qs;
    QTest::newRow("message, past its length")
        << optionsBox("message") << u"x-y_z 9"_qs << u"X-Y_Z"_qs;
    QTest::newRow("VFO frequency") << optionsBox("vfo-a.freq") << u"1x45.5 MHz"_qs << u"145.5"_qs;
    // Arabic-Indic digits for 1, 4 and 5: Unicode digits, yet not ones the box takes.
    QTest::newRow("VFO frequency, other digits")
        << optionsBox("vfo-b.freq") << u"\u0661\u0664\u0665"_qs << QString();
    QTest::newRow("batch name") << batchBox("channelName") << u"a!b?c"_qs << u"ABC"_qs;
    QTest::newRow("batch offset") << batchBox("txOffset", "txAtOffset") << u"-5.5MHz"_qs
                                  << u"5.5"_qs;
    QTest::newRow("batch RX start") << batchBox("rxStart") << u"RX 145.5"_qs << u"145.5"_qs;
    QTest::newRow("batch step") << batchBox("rxStep") << u"12.5 kHz"_qs << u"12.5"_qs;
    QTest::newRow("batch first channel")
        << batchBox("firstChannel", "fromChannel") << u"#1a2"_qs << u"12"_qs;
    QTest::newRow("batch interval") << batchBox("decodeInterval") << u"x5"_qs << u"5"_qs;
    QTest::newRow("user CTCSS") << userToneEditor("userCtcssGrid") << u"88.5Hz"_qs << u"88.5"_qs;
    // DCS codes are octal, so the 8 goes along with the letters: D0823N leaves 023.
    QTest::newRow("user DCS") << userToneEditor("userDcsGrid") << u"D0823N"_qs << u"023"_qs;
    // The plain function is wrapped so that its type matches the OpenBox column.
    QTest::newRow("test mode value") << OpenBox(tuningValue) << u"v 1a23 4"_qs << u"123"_qs;
    // The x is dropped, the first f becomes F, and the second finds the two digits of a byte
    // already filled.
    QTest::newRow("memory map byte") << OpenBox(memoryMapEditor) << u"0xff"_qs << u"0F"_qs;
}

void TestPastedText::pasteAndDropKeepWhatTypingKeeps()
{
    QFETCH(OpenBox, open);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    Fixture f;
    f.workspace.replaceImage(defaultImage(), Workspace::Replacement::Clean);
    QLineEdit *box = open(f);
    QVERIFY(box);
    box->clear();
    paste(box, text);
    QCOMPARE(box->text(), kept);
    // Emptied again, so that the drop has the full length and cannot pass on the pasted text.
    box->clear();
    drop(box, text);
    QCOMPARE(box->text(), kept);
}

// Leaving the password box writes what it shows: the pasted digits, padded, never the rest.
void TestPastedText::passwordStoresThePastedDigits()
{
    Fixture f;
    f.workspace.replaceImage(defaultImage(), Workspace::Replacement::Clean);
    QWidget *dialog = shown(f, new OptionsDialog(f.workspace, f.ui));
    auto *password = namedChild<QLineEdit>(dialog, "password");
    password->setFocus();
    password->clear();
    paste(password, u"ab1x"_qs);
    // Moving the focus away is what makes the password box pad and store its text.
    namedChild<QLineEdit>(dialog, "message")->setFocus();
    QCOMPARE(password->text(), u"1000"_qs);
    // One byte per digit, holding its value and not its character code: 1000 becomes 01 00 00 00.
    QCOMPARE(f.workspace.image().read(0xEA2, 4), QByteArray::fromHex("01000000"));
}

QTEST_MAIN(TestPastedText)
#include "test_pasted_text.moc"
