// The draw of a reading: the mapping of r to the index, the generator's range and its uniformity.
#include "reading/RandomSource.h"
#include "reading/modLumenfold.h"
#include "support/FixedRandom.h"
#include "support/TestEnvironment.h"

#include <array>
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

    void valuesStayBelowOne()
    {
        Seed(12345);
        float highest = 0.0f;
        for (int n = 0; n < 2'000'000; ++n) {
            const float r = NextRandom();
            QVERIFY(r >= 0.0f && r < 1.0f);
            highest = std::max(highest, r);
        }
        QVERIFY(highest > 0.999f); // the whole range is reached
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
        QTest::qWait(2);
        SeedFromClock();
        const float second = NextRandom();
        QVERIFY(first != second);
    }
};

LUMENFOLD_TEST_MAIN(DrawTest)
#include "test_draw.moc"
