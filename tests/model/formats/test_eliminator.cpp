#include "model/formats/data_file.h"
#include "model/formats/eliminator.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// `count` bytes counting up from `first`: distinct literals, none of them eliminated.
QByteArray ascending(int first, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>(first + i));
    return bytes;
}

QByteArray randomBytes(quint32 seed, int size, int values = 256)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = static_cast<char>(generator.bounded(values));
    return bytes;
}

// The values 0..`values`-1, each `repeats` times, spread so that no two equal bytes are close.
QByteArray spreadValues(int values, int repeats)
{
    QByteArray bytes;
    for (int r = 0; r < repeats; ++r) {
        for (int i = 0; i < 256; ++i) {
            if ((i * 97) % 256 < values)
                bytes.append(static_cast<char>((i * 97) % 256));
        }
    }
    return bytes;
}

// `groups` times seven literals and one 0x00: each 0x00 costs a run code, so a pass that
// removes them makes the data seven bytes longer.
QByteArray spacedZeros(int groups)
{
    QByteArray bytes;
    for (int i = 0; i < groups; ++i) {
        for (int l = 0; l < 7; ++l)
            bytes.append(static_cast<char>((i * 7 + l) % 255 + 1));
        bytes.append('\0');
    }
    return bytes;
}

// One pass that restores `eliminated` bytes 'a', placed by bitmap codes, then `literals`.
QByteArray eliminatedPass(qsizetype eliminated, const QByteArray &literals)
{
    QByteArray codes(eliminated / 7, '\x7F');
    if (const int rest = int(eliminated % 7))
        codes.append(static_cast<char>(0x7F & ~((1 << (7 - rest)) - 1)));
    const qsizetype f = 4 + codes.size();
    QByteArray pass;
    pass.append(static_cast<char>(f >> 16)).append(static_cast<char>(f >> 8)).append(char(f));
    pass.append('a').append(static_cast<char>(eliminated >> 16));
    pass.append(static_cast<char>(eliminated >> 8)).append(static_cast<char>(eliminated));
    return pass + codes + literals;
}

} // namespace

class TestEliminator : public QObject
{
    Q_OBJECT

private slots:
    void exactContainers_data();
    void exactContainers();
    void defaultFileContent();
    void largeCountAlwaysApplied();
    void passCountMustFitItsByte();
    void roundTrip_data();
    void roundTrip();
    void malformedContainersFail_data();
    void malformedContainersFail();
    void dataFileBound_data();
    void dataFileBound();
};

// Inputs whose containers follow from the format by hand; each is also decompressed back.
void TestEliminator::exactContainers_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("container");

    QTest::newRow("three distinct bytes, no pass") << hex("616263") << hex("61626300");
    QTest::newRow("ten equal bytes, one pass")
        << QByteArray(10, 'a') << hex("000006610000 0A7F7001");
    QTest::newRow("empty") << QByteArray() << hex("00");
    // Seven 0x42 and seven 0x41 tie. Eliminating 0x42 takes one bitmap code (one byte longer,
    // applied); eliminating 0x41 would take two (two bytes longer, discarded).
    QTest::newRow("tie goes to the higher value") << QByteArray(7, 0x42)
            + QByteArray(7, 0x41) << hex("00000542000007 7F") + QByteArray(7, 0x41) + hex("01");
    QTest::newRow("tie, higher value costs two codes") << QByteArray(7, 0x41)
            + QByteArray(7, 0x42) << QByteArray(7, 0x41) + QByteArray(7, 0x42) + hex("00");
    QTest::newRow("one byte longer is applied") << QByteArray(7, 'a')
            + ascending(0x10, 10) << hex("00000561000007 7F") + ascending(0x10, 10) + hex("01");
    QTest::newRow("two bytes longer is discarded") << QByteArray(6, 'a')
            + ascending(0x10, 10) << QByteArray(6, 'a') + ascending(0x10, 10) + hex("00");
    QTest::newRow("7 literals then B: run code 0x80") << ascending(1, 7)
            + QByteArray(20, '\0') << hex("00000800000014 80 7F7F7C") + ascending(1, 7) + hex("01");
    QTest::newRow("133 literals then B: run code 0xFE")
        << ascending(1, 133) + QByteArray(20, '\0')
        << hex("00000800000014 FE 7F7F7C") + ascending(1, 133) + hex("01");
    QTest::newRow("134 literals: code 0xFF, then a new group")
        << ascending(1, 134) + QByteArray(20, '\0')
        << hex("00000800000014 FF 7F7F7E") + ascending(1, 134) + hex("01");
}

void TestEliminator::exactContainers()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, container);
    const Result<QByteArray> compressed = compressData(data);
    QVERIFY(compressed.ok());
    QCOMPARE(compressed.value().toHex(' '), container.toHex(' '));
    const Result<QByteArray> restored = decompressData(container);
    QVERIFY(restored.ok());
    QCOMPARE(restored.value(), data);
}

void TestEliminator::defaultFileContent()
{
    const QByteArray content = dataFileContent(defaultImage());
    const Result<QByteArray> compressed = compressData(content);
    QVERIFY(compressed.ok());
    QCOMPARE(compressed.value().size(), 98);
    QCOMPARE(quint8(compressed.value().back()), quint8(6));
    const Result<QByteArray> restored = decompressData(compressed.value());
    QVERIFY(restored.ok());
    QCOMPARE(restored.value(), content);
}

void TestEliminator::largeCountAlwaysApplied()
{
    const QByteArray below = spacedZeros(1099);
    const Result<QByteArray> kept = compressData(below);
    QVERIFY(kept.ok());
    QCOMPARE(kept.value(), below + hex("00"));

    const QByteArray at = spacedZeros(1100);
    const Result<QByteArray> compressed = compressData(at);
    QVERIFY(compressed.ok());
    QVERIFY(quint8(compressed.value().back()) >= 1);
    // The first pass, 1100 run codes 0x80, grew the data; the later ones win it back.
    QCOMPARE(decompressData(compressed.value()).value(), at);
}

void TestEliminator::passCountMustFitItsByte()
{
    // Each of these passes removes at least 1100 bytes and is applied. The two inputs were
    // found by search: the first takes exactly 255 passes, the second would take 256.
    const QByteArray longest = spreadValues(102, 1102);
    const Result<QByteArray> compressed = compressData(longest);
    QVERIFY(compressed.ok());
    QCOMPARE(quint8(compressed.value().back()), quint8(255));
    QCOMPARE(decompressData(compressed.value()).value(), longest);

    const Result<QByteArray> tooMany = compressData(spreadValues(103, 1101));
    QVERIFY(!tooMany.ok());
    QVERIFY(tooMany.error().contains(u"255"_qs));
}

void TestEliminator::roundTrip_data()
{
    QTest::addColumn<QByteArray>("data");
    for (int size : {1, 2, 6, 7, 8, 133, 134, 135, 1000, 4112, 70000})
        QTest::addRow("random %d", size) << randomBytes(quint32(size), size);
    for (int size : {7, 500, 4112, 20000})
        QTest::addRow("four values %d", size) << randomBytes(quint32(size) + 1, size, 4);
    for (int size : {1, 7, 8, 134, 135, 941, 5000})
        QTest::addRow("one value %d", size) << QByteArray(size, '\xFF');
    QTest::newRow("ramp") << spreadValues(256, 16);
    QByteArray sparse(4112, '\xFF');
    for (int i = 0; i < sparse.size(); i += 37)
        sparse[i] = static_cast<char>(i);
    QTest::newRow("sparse in 0xFF") << sparse;
    MemoryImage edited = defaultImage();
    edited.write(0x000, randomBytes(7, 252));
    QTest::newRow("default file content") << dataFileContent(defaultImage());
    QTest::newRow("default with channels edited") << dataFileContent(edited);
}

void TestEliminator::roundTrip()
{
    QFETCH(QByteArray, data);
    const Result<QByteArray> compressed = compressData(data);
    QVERIFY(compressed.ok());
    const Result<QByteArray> restored = decompressData(compressed.value());
    QVERIFY(restored.ok());
    QCOMPARE(restored.value(), data);
}

void TestEliminator::malformedContainersFail_data()
{
    QTest::addColumn<QByteArray>("container");
    QTest::newRow("empty, no pass count") << QByteArray();
    QTest::newRow("pass header cut short") << hex("00000461 01");
    QTest::newRow("code section longer than the data") << hex("0000FF61000000 01");
    QTest::newRow("code section shorter than B and K") << hex("00000361000000 01");
    QTest::newRow("count without codes") << hex("00000461000001 01");
    QTest::newRow("count beyond seven per code") << hex("00000561000008 7F 01");
    QTest::newRow("code section ends early") << hex("00000561000005 60 6262626262 01");
    QTest::newRow("bitmap literals end early") << hex("00000561000003 40 62 01");
    QTest::newRow("run literals end early") << hex("00000561000001 80 6262 01");
    QTest::newRow("long run literals end early")
        << hex("00000561000001 FF") + QByteArray(133, 'b') + hex("01");
    QTest::newRow("more passes than applied") << hex("000006610000 0A7F70 02");
    QTest::newRow("255 passes on the default file")
        << encodeDataFile(defaultImage()).value().chopped(1) + hex("FF");

    // 0xFFFFFF eliminated bytes placed by enough bitmap codes, plus one literal: the pass
    // output would be one byte over the limit.
    const qsizetype codes = (EliminatorMaxSize + 6) / 7;
    QByteArray huge;
    const qsizetype f = 4 + codes;
    huge.append(static_cast<char>(f >> 16))
        .append(static_cast<char>(f >> 8))
        .append(static_cast<char>(f));
    huge.append('a').append(hex("FFFFFF")).append(QByteArray(codes, '\x7F')).append("b\x01");
    QTest::newRow("pass output over the limit") << huge;
    QTest::newRow("stored data over the limit")
        << QByteArray(EliminatorMaxSize + 1, 'a') + hex("00");
}

void TestEliminator::malformedContainersFail()
{
    QFETCH(QByteArray, container);
    const Result<QByteArray> restored = decompressData(container);
    QVERIFY(!restored.ok());
    QVERIFY(!restored.error().isEmpty());
}

// The loader's bound, 4367 bytes, holds for the stored data and for every pass output: a
// container exactly at it is restored, one byte over is refused although the format allows it.
void TestEliminator::dataFileBound_data()
{
    QTest::addColumn<QByteArray>("container");
    QTest::addColumn<qsizetype>("restoredSize"); // 0: refused
    QTest::newRow("stored data at the bound")
        << QByteArray(4367, 'x') + hex("00") << qsizetype(4367);
    QTest::newRow("stored data one byte over") << QByteArray(4368, 'x') + hex("00") << qsizetype(0);
    QTest::newRow("pass output at the bound")
        << eliminatedPass(4360, "bcdefgh") + hex("01") << qsizetype(4367);
    QTest::newRow("pass output one byte over")
        << eliminatedPass(4361, "bcdefgh") + hex("01") << qsizetype(0);
    // The over-long pass compressed once more: it fails as the second pass restored.
    QByteArray inner = compressData(eliminatedPass(4361, "bcdefgh")).value();
    inner.back() = static_cast<char>(quint8(inner.back()) + 1);
    QTest::newRow("later pass output one byte over") << inner << qsizetype(0);
}

void TestEliminator::dataFileBound()
{
    QFETCH(QByteArray, container);
    QFETCH(qsizetype, restoredSize);
    QCOMPARE(DataFileLongestPass, qsizetype(4367));
    const Result<QByteArray> unbounded = decompressData(container);
    QVERIFY(unbounded.ok());
    const Result<QByteArray> bounded = decompressData(container, DataFileLongestPass);
    QCOMPARE(bounded.ok(), restoredSize > 0);
    if (bounded.ok()) {
        QCOMPARE(bounded.value(), unbounded.value());
        QCOMPARE(bounded.value().size(), restoredSize);
    }
}

QTEST_GUILESS_MAIN(TestEliminator)
#include "test_eliminator.moc"
