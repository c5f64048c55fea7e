#include "gui/app/about_dialog.h"
#include "gui/app/backup_dialog.h"
#include "gui/app/command_bar.h"
#include "gui/app/main_window.h"
#include "gui/app/model_dialog.h"
#include "gui/channels/batch_window.h"
#include "gui/channels/channel_window.h"
#include "gui/channels/field_change_dialog.h"
#include "gui/channels/import_preview_dialog.h"
#include "gui/channels/sort_dialog.h"
#include "gui/link/port_dialog.h"
#include "gui/memory_map/memory_map_window.h"
#include "gui/settings/key_dialog.h"
#include "gui/settings/options_dialog.h"
#include "gui/settings/user_tone_dialog.h"
#include "gui/tuning/tuning_dialog.h"
#include "mnemonics.h"
#include "model/edits/workspace.h"
#include "model/formats/channel_import.h"
#include "model/link/port_map.h"
#include "named_child.h"
#include "window_owners.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Whether `a` comes before `b` when the window is read line by line: of the two children of
// their nearest common ancestor that hold them, the higher one, or on one line the left one.
bool readsBefore(QWidget *a, QWidget *b)
{
    QWidget *ancestor = a->parentWidget();
    while (!ancestor->isAncestorOf(b))
        ancestor = ancestor->parentWidget();
    const auto holder = [ancestor](QWidget *w) {
        while (w->parentWidget() != ancestor)
            w = w->parentWidget();
        return w->geometry();
    };
    const QRect first = holder(a);
    const QRect second = holder(b);
    const bool oneLine = first.top() < second.bottom() && second.top() < first.bottom();
    return oneLine ? first.left() < second.left() : first.top() < second.top();
}

// The controls Tab reaches in `window`, in the order it reaches them.
QList<QWidget *> tabChain(QWidget *window)
{
    QList<QWidget *> chain;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled()
            && !w->focusProxy())
            chain.append(w);
    }
    return chain;
}

QString nameOf(QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// The row labels of a header too narrow for them, the column titles wider than their columns.
QStringList clippedHeaders(QHeaderView *header)
{
    const QString grid = nameOf(header->parentWidget());
    // Measured from the labels, not the header's size hint: a fixed-width header reports its
    // width as its hint.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin);
    if (header->orientation() == Qt::Vertical) {
        for (int r = 0; r < header->count(); ++r) {
            const QString label = header->model()->headerData(r, Qt::Vertical).toString();
            if (header->width() < header->fontMetrics().horizontalAdvance(label) + margins)
                return {grid + u" row labels"_qs};
        }
        return {};
    }
    QStringList clipped;
    for (int c = 0; c < header->count(); ++c) {
        const QString title = header->model()->headerData(c, Qt::Horizontal).toString();
        // The label's width with the header's margins, or the header's own measure where it is
        // less (its text shaping measures Chinese labels a little narrower, and draws them so).
        const int needed
            = qMin(header->fontMetrics().horizontalAdvance(title) + 8, header->sectionSizeHint(c));
        if (!header->isSectionHidden(c) && header->sectionSize(c) < needed)
            clipped.append(grid + u" column "_qs + title);
    }
    return clipped;
}

} // namespace

using Fixture = WindowOwners;

using Factory = std::function<QWidget *(Fixture &)>;
Q_DECLARE_METATYPE(Factory)

// Every window as it is laid out: Tab walks it as it is read, down its frames and within a
// frame line by line; and at a large font the fixed-size windows grow, so no text is clipped.
class TestWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void tabFollowsTheLayout_data();
    void tabFollowsTheLayout();
    void largeFontClipsNoText_data() { tabFollowsTheLayout_data(); }
    void largeFontClipsNoText();
    void accessKeysUnique_data() { tabFollowsTheLayout_data(); }
    void accessKeysUnique();
    void tablesAreOneTabStop_data() { tabFollowsTheLayout_data(); }
    void tablesAreOneTabStop();

    void cleanup() { m_fixture.workspace.setLanguage(0); }

private:
    // The window of the current row, built in the row's language and not yet shown.
    std::unique_ptr<QWidget> makeWindow();

    Fixture m_fixture;
};

std::unique_ptr<QWidget> TestWindowLayout::makeWindow()
{
    QFETCH(Factory, make);
    QFETCH(int, language);
    m_fixture.workspace.setLanguage(language);
    return std::unique_ptr<QWidget>(make(m_fixture));
}

// Every window, each in every language present: English, Chinese and the longer test language.
void TestWindowLayout::tabFollowsTheLayout_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<int>("language");
    const QStringList languages = m_fixture.workspace.texts().languageCodes();
    const auto newRow = [&languages](const char *window, const Factory &make) {
        for (int language = 0; language < languages.size(); ++language) {
            QTest::addRow("%s, %s", window, qPrintable(languages[language])) << make << language;
        }
    };
    newRow(
        "channel window", Factory([](Fixture &f) { return new ChannelWindow(f.workspace, f.ui); }));
    newRow("optional features",
        Factory([](Fixture &f) { return new OptionsDialog(f.workspace, f.ui); }));
    newRow("key assignment", Factory([](Fixture &f) { return new KeyDialog(f.workspace, f.ui); }));
    newRow("user tones", Factory([](Fixture &f) { return new UserToneDialog(f.workspace, f.ui); }));
    newRow("model", Factory([](Fixture &f) { return new ModelDialog(f.workspace, f.ui); }));
    newRow("batch edit", Factory([](Fixture &f) { return new BatchWindow(f.workspace, f.ui); }));
    // With the encode tones from a start, the encode choices and controls take the focus.
    newRow("batch edit, encode from a start", Factory([](Fixture &f) {
        auto *batch = new BatchWindow(f.workspace, f.ui);
        batch->findChild<QRadioButton *>(u"encodeFromStart"_qs)->setChecked(true);
        return batch;
    }));
    newRow("memory map", Factory([](Fixture &f) { return new MemoryMapWindow(f.workspace); }));
    newRow("test mode", Factory([](Fixture &f) {
        return new TuningDialog(f.workspace, f.ui, f.settings, f.link);
    }));
    newRow("port", Factory([](Fixture &f) {
        return new PortDialog(
            f.workspace, f.settings, f.ports, [](const QString &) { return true; });
    }));
    newRow("about", Factory([](Fixture &f) { return new AboutDialog(f.workspace); }));
    newRow("backups", Factory([](Fixture &f) { return new BackupDialog(f.workspace, f.backups); }));
    newRow("sort", Factory([](Fixture &f) { return new SortDialog(f.workspace, true); }));
    newRow("change selected channels", Factory([](Fixture &f) {
        return new FieldChangeDialog(f.workspace, {1, 2, 3});
    }));
    newRow("import preview", Factory([](Fixture &f) {
        QBuffer list;
        list.setData("Location,Name,Frequency\n1,CALL,146.520000\n");
        list.open(QIODevice::ReadOnly);
        return new ImportPreviewDialog(
            f.workspace, ChannelImport::open(f.workspace, list).value(), u"list.csv"_qs, 1);
    }));
}

void TestWindowLayout::tabFollowsTheLayout()
{
    const std::unique_ptr<QWidget> window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QList<QWidget *> chain = tabChain(window.get());
    QVERIFY(!chain.isEmpty());
    QStringList wrong;
    for (int i = 1; i < chain.size(); ++i) {
        if (readsBefore(chain[i], chain[i - 1]))
            wrong.append(nameOf(chain[i - 1]) + u" -> "_qs + nameOf(chain[i]));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u", "_qs)));
}

// Labels, buttons, lists and boxes at least as large as their texts need, and table headers as
// wide as their labels, at twice the standard font size.
void TestWindowLayout::largeFontClipsNoText()
{
    const QFont standard = QApplication::font();
    QFont large = standard;
    large.setPointSizeF(standard.pointSizeF() * 2);
    QApplication::setFont(large);
    const std::unique_ptr<QWidget> window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QApplication::setFont(standard);
    QStringList clipped;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // A list's or a spin box's own text box is sized by its owner, which sizes it for its
        // longest value.
        if (!w->isVisibleTo(window.get()) || qobject_cast<QComboBox *>(w->parentWidget())
            || qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            continue;
        const bool text = qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)
            || qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w)
            || qobject_cast<QAbstractSpinBox *>(w);
        const QSize need = w->minimumSizeHint();
        if (text && (w->width() < need.width() || w->height() < need.height()))
            clipped.append(nameOf(w));
        if (auto *header = qobject_cast<QHeaderView *>(w))
            clipped.append(clippedHeaders(header));
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u", "_qs)));
}

// No two controls of a window answer the same Alt+letter. The windows inside the main window
// (the channel grid, batch edit, memory map) share the keys of its menu bar.
void TestWindowLayout::accessKeysUnique()
{
    const std::unique_ptr<QWidget> window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    Mnemonics::Keys keys = Mnemonics::ofControls(window.get());
    if (qobject_cast<QMdiSubWindow *>(window.get())) {
        for (const CommandBar::Caption &caption :
            CommandBar::menuCaptions(MainWindow::commandTable())) {
            if (caption.band == CommandBar::MenuBarBand)
                Mnemonics::add(keys, m_fixture.workspace.loadText(caption.textId));
        }
    }
    const QStringList found = Mnemonics::clashes(keys);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u"; "_qs)));
}

// Tab from a table goes on to the next control at once, from whichever cell is current, and
// Shift+Tab from there comes back: a table of 300 rows is one Tab stop, its arrows move inside.
void TestWindowLayout::tablesAreOneTabStop()
{
    const std::unique_ptr<QWidget> window = makeWindow();
    QVERIFY(showActive(*window));
    QStringList kept;
    for (QWidget *w : tabChain(window.get())) {
        auto *table = qobject_cast<QAbstractItemView *>(w);
        if (!table || !table->model() || table->model()->rowCount() == 0)
            continue;
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, 0));
        QTest::keyClick(table, Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        if (next == table)
            kept.append(nameOf(table));
        else if (next)
            QTest::keyClick(next, Qt::Key_Backtab);
        if (QApplication::focusWidget() != table)
            kept.append(nameOf(table) + u" (Shift+Tab)"_qs);
    }
    QVERIFY2(kept.isEmpty(), qPrintable(kept.join(u", "_qs)));
}

QTEST_MAIN(TestWindowLayout)
#include "test_window_layout.moc"
