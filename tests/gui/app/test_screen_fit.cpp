#include "gui/app/about_dialog.h"
#include "gui/app/backup_dialog.h"
#include "gui/app/main_window.h"
#include "gui/app/model_dialog.h"
#include "gui/channels/batch_window.h"
#include "gui/channels/field_change_dialog.h"
#include "gui/channels/import_preview_dialog.h"
#include "gui/channels/sort_dialog.h"
#include "gui/link/clone_dialog.h"
#include "gui/link/port_dialog.h"
#include "gui/memory_map/memory_map_window.h"
#include "gui/settings/key_dialog.h"
#include "gui/settings/options_dialog.h"
#include "gui/settings/user_tone_dialog.h"
#include "gui/tuning/tuning_dialog.h"
#include "gui/widgets/qt_ui_services.h"
#include "model/edits/workspace.h"
#include "model/formats/channel_import.h"
#include "model/formats/data_file.h"
#include "named_child.h"
#include "window_owners.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Where a window's frame lies, and where the room it has, for a failure message.
QByteArray placement(const QString &name, const QRect &frame, const QRect &room)
{
    const auto text = [](const QRect &r) {
        return u"%1,%2 %3x%4"_qs.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return (name + u": frame "_qs + text(frame) + u", room "_qs + text(room)).toUtf8();
}

} // namespace

// What the windows are built on, and a started main window with its channel window, the owner
// of every dialog.
struct Fixture : WindowOwners
{
    explicit Fixture(int language)
    {
        workspace.setLanguage(language);
        window.createChannelWindow();
        window.start();
    }

    MainWindow window {workspace, ui};
};

using Factory = std::function<QDialog *(Fixture &)>;
Q_DECLARE_METATYPE(Factory)

// At 150 % on a 1600 x 1000 screen (1067 x 667 points for the windows), and again at 250 %
// (640 x 400), every window opens inside the screen's free area with its frame, and the
// windows inside the main window inside its area. The test runs on such a screen of its own
// (main below).
class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void mainWindowFits_data() { everyLanguage(); }
    void mainWindowFits();
    void dialogsFit_data();
    void dialogsFit();
    void windowsInsideTheMainWindowFitItsArea_data() { everyLanguage(); }
    void windowsInsideTheMainWindowFitItsArea();
    void printPreviewFits();
    void changeListFitsAndReachesEveryLine_data() { everyLanguage(); }
    void changeListFitsAndReachesEveryLine();
    void importNotesShownWhole_data() { everyLanguage(); }
    void importNotesShownWhole();
    void messagesOpenOverTheMainWindow_data();
    void messagesOpenOverTheMainWindow();

private:
    // A row per language present, tagged with its code ("en", "zh", "en_XA" the longer test
    // language): the main window starts in that language.
    static void everyLanguage();
    void verifyOnScreen(const QWidget &widget);
    static void verifyScrollsOnlyWhenShort(const QWidget &dialog);

    std::unique_ptr<Fixture> m_fixture;
};

void TestScreenFit::init()
{
    QSettings().clear();
    const qsizetype language
        = TextTable().languageCodes().indexOf(QString::fromLatin1(QTest::currentDataTag()));
    m_fixture = std::make_unique<Fixture>(int(qMax<qsizetype>(language, 0)));
    m_fixture->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_fixture->window));
}

void TestScreenFit::cleanup()
{
    m_fixture.reset();
}

void TestScreenFit::everyLanguage()
{
    QTest::addColumn<int>("language"); // the tag tells init() the language
    const QStringList codes = TextTable().languageCodes();
    for (int language = 0; language < codes.size(); ++language)
        QTest::newRow(qPrintable(codes[language])) << language;
}

// The offscreen screen draws no title bars: the frame a window manager gives the window is
// taken to start where the window's does and to be a title bar taller.
void TestScreenFit::verifyOnScreen(const QWidget &widget)
{
    const QRect room = widget.screen()->availableGeometry();
    const int title = widget.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QRect frame = widget.frameGeometry();
    const QRect managed(frame.topLeft(), frame.size() + QSize(0, title));
    QVERIFY2(room.contains(managed), placement(widget.objectName(), managed, room).constData());
}

void TestScreenFit::mainWindowFits()
{
    const MainWindow &window = m_fixture->window;
    const qreal scale = window.screen()->devicePixelRatio();
    QVERIFY(scale == 1.5 || scale == 2.5);
    QCOMPARE(window.screen()->geometry().size(), (QSizeF(1600, 1000) / scale).toSize());
    verifyOnScreen(window);
    const QStatusBar *status = window.statusBar();
    QVERIFY(window.rect().contains(QRect(status->mapTo(&window, QPoint(0, 0)), status->size())));
}

void TestScreenFit::dialogsFit_data()
{
    QTest::addColumn<Factory>("make");
    QTest::newRow("optional features") << Factory(
        [](Fixture &f) -> QDialog * { return new OptionsDialog(f.workspace, f.ui, &f.window); });
    QTest::newRow("key assignment") << Factory(
        [](Fixture &f) -> QDialog * { return new KeyDialog(f.workspace, f.ui, &f.window); });
    QTest::newRow("user tones") << Factory(
        [](Fixture &f) -> QDialog * { return new UserToneDialog(f.workspace, f.ui, &f.window); });
    QTest::newRow("model") << Factory(
        [](Fixture &f) -> QDialog * { return new ModelDialog(f.workspace, f.ui, &f.window); });
    QTest::newRow("test mode") << Factory([](Fixture &f) -> QDialog * {
        return new TuningDialog(f.workspace, f.ui, f.settings, f.link, &f.window);
    });
    QTest::newRow("port") << Factory([](Fixture &f) -> QDialog * {
        return new PortDialog(
            f.workspace, f.settings, f.ports, [](const QString &) { return true; }, &f.window);
    });
    QTest::newRow("read from the radio") << Factory([](Fixture &f) -> QDialog * {
        return new CloneDialog(f.workspace, f.ui, f.link, CloneDirection::Read, {}, &f.window);
    });
    QTest::newRow("about") << Factory(
        [](Fixture &f) -> QDialog * { return new AboutDialog(f.workspace, &f.window); });
    QTest::newRow("backups") << Factory([](Fixture &f) -> QDialog * {
        return new BackupDialog(f.workspace, f.backups, &f.window);
    });
    QTest::newRow("sort") << Factory(
        [](Fixture &f) -> QDialog * { return new SortDialog(f.workspace, true, &f.window); });
    // Every channel selected: the preview scrolls.
    QTest::newRow("change selected channels") << Factory([](Fixture &f) -> QDialog * {
        QList<int> all;
        for (int number = 1; number <= ChannelCount; ++number)
            all.append(number);
        return new FieldChangeDialog(f.workspace, all, &f.window);
    });
    // A list longer than the screen: the table scrolls.
    QTest::newRow("import preview") << Factory([](Fixture &f) -> QDialog * {
        QByteArray list = "Location,Frequency,Name\n";
        for (int row = 0; row < 300; ++row)
            list += QByteArray::number(row % 128) + ",446.00625,Channel" + QByteArray::number(row)
                + "\n";
        return new ImportPreviewDialog(f.workspace, ChannelImport::open(f.workspace, list).value(),
            u"a rather long file name.csv"_qs, 1, &f.window);
    });
}

void TestScreenFit::dialogsFit()
{
    QFETCH(Factory, make);
    for (int language = 0; language < m_fixture->workspace.texts().languageCount(); ++language) {
        m_fixture->workspace.setLanguage(language);
        const std::unique_ptr<QDialog> dialog(make(*m_fixture));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        verifyOnScreen(*dialog);
        verifyScrollsOnlyWhenShort(*dialog);
    }
}

// A dialog smaller than the screen's room in a direction opens as large as its content there:
// no scroll bar in that direction.
void TestScreenFit::verifyScrollsOnlyWhenShort(const QWidget &dialog)
{
    const QSize room = dialog.screen()->availableGeometry().size()
        - QSize(0, dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    for (const QScrollArea *area : dialog.findChildren<QScrollArea *>()) {
        if (!area->widget() || !area->isVisible())
            continue;
        const QByteArray where = (dialog.objectName() + u' ' + area->objectName()).toUtf8();
        if (dialog.frameGeometry().width() < room.width())
            QVERIFY2(!area->horizontalScrollBar()->isVisible(), where.constData());
        if (dialog.frameGeometry().height() < room.height())
            QVERIFY2(!area->verticalScrollBar()->isVisible(), where.constData());
    }
}

// The batch window, the memory map and a comparison open through the menu, as the channel
// window opens at start, inside the area below the toolbar.
void TestScreenFit::windowsInsideTheMainWindowFitItsArea()
{
    MainWindow &window = m_fixture->window;
    window.dispatch(u"miBatchEdit"_qs);
    window.openMemoryMap();
    const QString compared = m_fixture->dir.filePath(u"club.dat"_qs);
    QVERIFY(saveDataFile(compared, m_fixture->workspace.image()));
    m_fixture->ui.openNames.enqueue(compared);
    window.dispatch(u"miCompareWith"_qs);
    const QMdiArea *area = window.findChild<QMdiArea *>();
    for (QMdiSubWindow *child : area->subWindowList()) {
        QVERIFY(QTest::qWaitForWindowExposed(child));
        const QRect room = area->viewport()->rect();
        QVERIFY2(room.contains(child->geometry()),
            placement(child->objectName(), child->geometry(), room).constData());
    }
    QCOMPARE(area->subWindowList().size(), 4);
}

// The preview opens over the main window at nine tenths of its size.
void TestScreenFit::printPreviewFits()
{
    QRect frame;
    QRect room;
    QTimer::singleShot(0, this, [&frame, &room] {
        QWidget *preview = QApplication::activeModalWidget();
        QVERIFY(preview && QTest::qWaitForWindowExposed(preview));
        frame = preview->frameGeometry();
        room = preview->screen()->availableGeometry();
        preview->close();
    });
    QtUiServices ui;
    QVERIFY(ui.previewPrint(&m_fixture->window, u"Print Preview"_qs,
        {u"a.dat"_qs, QPageLayout::Landscape, [](QPagedPaintDevice &) {
         }}));
    QVERIFY(!frame.isEmpty());
    QVERIFY(room.contains(frame));
}

// A write of 135 changes, each line longer than the screen is wide: the question fits the
// screen with its buttons in view, every line is one entry of a list that scrolls to it, and
// the buttons and the check box answer as the message asks.
void TestScreenFit::changeListFitsAndReachesEveryLine()
{
    const bool chinese = qstrcmp(QTest::currentDataTag(), "zh") == 0;
    UiServices::Message message;
    message.title = u"ZR47"_qs;
    message.text = chinese ? u"向对讲机写入数据\r\n是否继续？"_qs
                           : u"Write data to radio\r\nDo you wish to continue?"_qs;
    message.informativeText = chinese ? u"与上次读取时对讲机中的数据相比，这次写入将改变："_qs
                                      : u"Against what the radio held, this write changes:"_qs;
    for (int line = 1; line <= 135; ++line)
        message.list.append(
            (chinese ? u"信道 %1 名称：%2 -> %3"_qs : u"Channel %1 Name: %2 -> %3"_qs)
                .arg(line)
                .arg(QString(60, u'A'), QString(60, u'B')));
    message.icon = UiServices::Icon::Question;
    message.buttons = UiServices::Ok | UiServices::Cancel;
    message.defaultButton = UiServices::Ok;
    message.checkBoxText = u"&Verify after writing"_qs;
    bool verify = true;
    message.checkBoxChecked = &verify;
    QTimer::singleShot(0, this, [this] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog && QTest::qWaitForWindowExposed(dialog));
        verifyOnScreen(*dialog);
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            QVERIFY(button->isVisible());
            QVERIFY(
                dialog->rect().contains(QRect(button->mapTo(dialog, QPoint()), button->size())));
        }
        auto *list = dialog->findChild<QListWidget *>();
        QVERIFY(list);
        QCOMPARE(list->count(), 135);
        QVERIFY(list->verticalScrollBar()->isVisible());
        list->setFocus();
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(list->currentRow(), 134);
        QVERIFY(list->viewport()->rect().intersects(list->visualItemRect(list->item(134))));
        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(!list->hasFocus()); // the list is one Tab stop
        auto *check = dialog->findChild<QCheckBox *>();
        QTest::mouseClick(
            check, Qt::LeftButton, {}, QPoint(check->height() / 2, check->height() / 2));
        const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
        const auto ok = std::find_if(buttons.begin(), buttons.end(),
            [](QPushButton *button) { return button->isDefault(); });
        QVERIFY(ok != buttons.end());
        QTest::mouseClick(*ok, Qt::LeftButton);
    });
    QtUiServices ui;
    QCOMPARE(ui.show(&m_fixture->window, message), UiServices::Ok);
    QVERIFY(!verify);
}

// The import preview is as wide as its notes need, as far as the screen allows.
void TestScreenFit::importNotesShownWhole()
{
    Fixture &f = *m_fixture;
    const QByteArray list = "Location,Name,Frequency\n1,CHANNEL1,446.00625\n1,AGAIN,446.1\n";
    ImportPreviewDialog dialog(
        f.workspace, ChannelImport::open(f.workspace, list).value(), u"list.csv"_qs, 1, &f.window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QTableView *table = dialog.findChild<QTableView *>();
    const int details = table->model()->columnCount() - 1;
    const int room = dialog.screen()->availableGeometry().width();
    for (int row = 0; row < 2; ++row) {
        const QString notes = table->model()->index(row, details).data().toString();
        const bool whole = table->horizontalHeader()->sectionSize(details)
            > table->fontMetrics().horizontalAdvance(notes);
        QVERIFY2(whole || dialog.frameGeometry().width() >= room * 85 / 100, qPrintable(notes));
    }
}

using Owner = std::function<QWidget *(QWidget &main, QDialog &progress)>;
Q_DECLARE_METATYPE(Owner)

void TestScreenFit::messagesOpenOverTheMainWindow_data()
{
    QTest::addColumn<Owner>("owner");
    QTest::addColumn<bool>("withList");
    const auto rows = [](const char *name, const Owner &owner) {
        QTest::newRow(name) << owner << false;
        QTest::newRow((name + QByteArray(", with a list")).constData()) << owner << true;
    };
    rows("the main window", [](QWidget &main, QDialog &) { return &main; });
    rows("the progress window", [](QWidget &, QDialog &progress) {
        progress.show();
        return &progress;
    });
    rows("the progress window once closed", [](QWidget &, QDialog &progress) {
        progress.show();
        progress.hide();
        return &progress;
    });
    rows("no owner, the main window active", [](QWidget &, QDialog &) { return nullptr; });
}

// Error and progress boxes open over the main window whoever asks for them: the main window,
// the progress window (left in the screen's corner here), that window once it has closed,
// or nobody. The main window lies in the right part of the screen, away from its centre and
// its corner.
void TestScreenFit::messagesOpenOverTheMainWindow()
{
    QFETCH(Owner, owner);
    QFETCH(bool, withList);
    QWidget main;
    const QRect screen = main.screen()->availableGeometry();
    main.setGeometry(screen.x() + screen.width() * 6 / 10, screen.y() + screen.height() / 4,
        screen.width() * 35 / 100, screen.height() / 2);
    QVERIFY(showActive(main));
    QDialog progress(&main);
    progress.move(screen.topLeft());
    QWidget *parent = owner(main, progress);
    QRect frame;
    QTimer::singleShot(0, this, [&frame] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box && QTest::qWaitForWindowExposed(box));
        frame = box->frameGeometry();
        box->close();
    });
    UiServices::Message message;
    message.title = u"ZR47"_qs;
    message.text = u"Please check the connection and try again."_qs;
    message.icon = UiServices::Icon::Critical;
    if (withList)
        message.list = QStringList {u"Channel 13: Rx Freq"_qs};
    QtUiServices().show(parent, message);
    QVERIFY(!frame.isEmpty());
    QVERIFY2(main.frameGeometry().contains(frame.center()),
        placement(u"box"_qs, frame, main.frameGeometry()).constData());
    QVERIFY(screen.contains(frame));
}

// The screen comes from the offscreen platform's configuration: 1600 x 1000 at 96 dots per
// inch, with window frames, and the toolkit's scale factor at 1.5, or at ZR47_TEST_SCALE.
int main(int argc, char *argv[])
{
    QTemporaryFile screen;
    if (!screen.open())
        return 1;
    screen.write(R"({"windowFrameMargins": true, "screens": [{"name": "Screen", "x": 0, "y": 0,
        "width": 1600, "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screen.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    const QByteArray scale = qgetenv("ZR47_TEST_SCALE");
    qputenv("QT_SCALE_FACTOR", scale.isEmpty() ? QByteArray("1.5") : scale);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"ZR47-test"_qs);
    QCoreApplication::setApplicationName(u"test_screen_fit"_qs);
    QTemporaryDir settings;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "model/texts/text_table.h"
#include "test_screen_fit.moc"
