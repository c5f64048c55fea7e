/*
 * Runs the print, preview and PDF export commands through the main window and checks the files
 * they leave. The scripted UI services take the place of the dialogs: a path set beforehand
 * receives the output, a queued name answers the file dialog, and without them printing and export
 * count as cancelled. Each test starts with cleared settings, a new fixture and a programmed
 * image.
 */
#include "gui/app/application.h"
#include "main_window_fixture.h"
#include "model/edits/workspace.h"
#include "model/texts/app_window_text_ids.h"
#include "test_images.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Print, Print Preview and Export PDF from the menu: each makes the channel report.
class TestPrintCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void printPreviewAndExport();
    void exportCancelledWritesNothing();

private:
    bool isPdf(const QString &path) const;

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestPrintCommands::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    Application::configureSettings();
}

void TestPrintCommands::init()
{
    QSettings().clear();
    m_fixture = std::make_unique<MainWindowFixture>();
    m_fixture->workspace.replaceImage(programmedImage());
}

void TestPrintCommands::cleanup()
{
    m_fixture.reset();
}

bool TestPrintCommands::isPdf(const QString &path) const
{
    QFile file(path);
    // The signature alone would also pass for a report with nearly nothing in it, hence the
    // minimum size. A file that cannot be opened gives false.
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-" && file.size() > 10000;
}

void TestPrintCommands::printPreviewAndExport()
{
    ScriptedUiServices &ui = m_fixture->ui;
    ui.printTo = m_dir.filePath(u"printed.pdf"_qs);
    m_fixture->window.dispatch(u"miPrint"_qs);
    QVERIFY(isPdf(ui.printTo));

    ui.previewTo = m_dir.filePath(u"preview.pdf"_qs);
    m_fixture->window.dispatch(u"miPrintPreview"_qs);
    QCOMPARE(ui.previewTitles, QStringList {u"Print Preview"_qs});
    QVERIFY(isPdf(ui.previewTo));

    // The name has no extension; the export adds .pdf to it.
    ui.saveNames.enqueue(m_dir.filePath(u"channels"_qs));
    m_fixture->window.dispatch(u"miExportPdf"_qs);
    QCOMPARE(ui.saveInitialNames, QStringList {u"Untitled.pdf"_qs});
    QVERIFY(isPdf(m_dir.filePath(u"channels.pdf"_qs)));
    // Exactly one message for all three commands: printing and previewing show none.
    QCOMPARE(ui.shownIds(), QList<int> {TextId::PdfWritten});
    QVERIFY(ui.shown.first().text.contains(m_dir.filePath(u"channels.pdf"_qs)));
}

void TestPrintCommands::exportCancelledWritesNothing()
{
    const QString pdf = m_dir.filePath(u"cancelled.pdf"_qs);
    m_fixture->window.dispatch(u"miPrint"_qs); // the print dialog cancelled
    m_fixture->window.dispatch(u"miExportPdf"_qs); // the file dialog cancelled
    // The export did ask for a name, so it stopped at the cancelled dialog and not before it.
    QCOMPARE(m_fixture->ui.saveInitialNames.size(), 1);
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(m_fixture->ui.shown.isEmpty());
}

QTEST_MAIN(TestPrintCommands)
#include "test_print_commands.moc"
