// The draw of a reading: the mapping of r to the index, the generator's range and its uniformity.
#include "reading/RandomSource.h"
#include "reading/modLumenfold.h"
#include "support/FixedRandom.h"
#include "support/TestEnvironment.h"

#include <array>
#include <chrono>
#include <cmath>

using namespace modLumenfold;

class DrawTest : public QObject
{
    Q_OBJECT
    RandomGenerator seeded;

    // The program's generator with a known seed, behind NextRandom.
    void Seed(std::uint32_t seed)
    {
        seeded.Seed(seed);
        CurrentRandomSource().next = [this] { return seeded.Next(); };
    }

private slots:
    void cleanup() { ClearFixedRandom(); }

    void indexForValue_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("index");
        QTest::newRow("zero") << 0.0f << 1;
        QTest::newRow("inside the first slot") << 0.5f / 21.0f << 1;
        QTest::newRow("one half") << 0.5f << 11;
        QTest::newRow("20/21") << 20.0f / 21.0f << 21;
        QTest::newRow("largest below one") << std::nextafter(1.0f, 0.0f) << 21;
    }
    void indexForValue()
    {
        QFETCH(float, r);
        QFETCH(int, index);
        FixNextRandom({r});
        QCOMPARE(DrawReading(), index);
    }

    void drawLoadsTheMatchingEntry()
    {
        FixNextRandom({20.5f / 21.0f});
        const short i = DrawReading();
        QCOMPARE(i, short(21));
        QCOMPARE(CardNames[i], QStringLiteral("World"));
        QCOMPARE(CrystalNames[i], QStringLiteral("Turquoise"));
    }

    // The step from the generator's 32 bits to [0, 1) at its ends: a conversion that rounds (a plain
    // division by 2^32 does) turns the top outputs into exactly 1.0, which would draw reading 22.
    void conversionStaysBelowOne_data()
    {
        QTest::addColumn<quint32>("bits");
        QTest::addColumn<float>("r");
        const float step = 0x1.0p-24f;
        QTest::newRow("0") << quint32(0) << 0.0f;
        QTest::newRow("1") << quint32(1) << 0.0f;
        QTest::newRow("255") << quint32(255) << 0.0f;
        QTest::newRow("256: one step") << quint32(256) << step;
        QTest::newRow("2^31: one half") << quint32(0x80000000u) << 0.5f;
        QTest::newRow("2^32 - 257") << quint32(0xFFFFFEFFu) << 1.0f - 2 * step;
        QTest::newRow("2^32 - 256") << quint32(0xFFFFFF00u) << 1.0f - step;
        QTest::newRow("2^32 - 128") << quint32(0xFFFFFF80u) << 1.0f - step;
        QTest::newRow("2^32 - 1") << quint32(0xFFFFFFFFu) << 1.0f - step;
    }
    void conversionStaysBelowOne()
    {
        QFETCH(quint32, bits);
        QFETCH(float, r);
        QCOMPARE(UnitInterval(bits), r);
        QVERIFY(UnitInterval(bits) < 1.0f);
    }

    void indicesAreUniform()
    {
        Seed(20261212);
        constexpr int draws = 210'000;
        std::array<int, 23> counts{};
        for (int n = 0; n < draws; ++n) {
            const short i = DrawReading();
            QVERIFY2(i >= 1 && i <= 21, qPrintable(QString::number(i)));
            ++counts[static_cast<std::size_t>(i)];
        }
        QCOMPARE(counts[0], 0);
        QCOMPARE(counts[22], 0);
        const double expected = draws / 21.0;
        double chiSquare = 0;
        for (int i = 1; i <= 21; ++i)
            chiSquare += (counts[i] - expected) * (counts[i] - expected) / expected;
        // 20 degrees of freedom: the 99.9th percentile is 45.3.
        QVERIFY2(chiSquare < 45.3, qPrintable(QString::number(chiSquare)));
    }

    void clockSeedsDiffer()
    {
        SeedFromClock();
        const float first = NextRandom();
        // The seed counts microseconds: wait until the clock has moved on by one.
        using namespace std::chrono;
        const auto micros = [] {
            return duration_cast<microseconds>(system_clock::now().time_since_epoch());
        };
        const auto seeded = micros();
        QTRY_VERIFY_WITH_TIMEOUT(micros() > seeded, 1000);
        SeedFromClock();
        const float second = NextRandom();
        QVERIFY(first != second);
    }
};

LUMENFOLD_TEST_MAIN(DrawTest)
#include "test_draw.moc"
