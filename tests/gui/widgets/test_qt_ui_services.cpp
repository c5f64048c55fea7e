#include "gui/widgets/qt_ui_services.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

// The production message boxes show every text as it stands: a text quoting a file (an error
// of Import Text) that holds markup is never drawn as markup, nor can it load a file it names.
class TestQtUiServices : public QObject
{
    Q_OBJECT

private slots:
    void textsAreNeverMarkup_data();
    void textsAreNeverMarkup();
};

void TestQtUiServices::textsAreNeverMarkup_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::newRow("a message box") << QStringList();
    QTest::newRow("a message with a list") << QStringList {u"Channel 1 Name: <i>A</i>"_qs};
}

void TestQtUiServices::textsAreNeverMarkup()
{
    QFETCH(QStringList, list);
    UiServices::Message message;
    message.title = u"ZR47"_qs;
    message.text = u"The text was not imported: Line 1, column 1: <b>BIG</b>: unknown key"_qs;
    message.informativeText = u"<img src=\"file:///etc/hostname\">"_qs;
    message.list = list;
    message.icon = UiServices::Icon::Warning;
    QStringList shown;
    bool allPlain = true;
    QTimer::singleShot(0, this, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        for (const QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            shown.append(label->text());
            allPlain = allPlain && label->textFormat() == Qt::PlainText;
        }
        box->close();
    });
    QtUiServices().show(nullptr, message);
    QVERIFY(allPlain);
    QVERIFY2(shown.contains(message.text), qPrintable(shown.join(u'|')));
    QVERIFY2(shown.contains(message.informativeText), qPrintable(shown.join(u'|')));
}

QTEST_MAIN(TestQtUiServices)
#include "test_qt_ui_services.moc"
