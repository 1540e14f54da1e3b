// The built-in catalogue: empty before the first load, then the 88 texts with their names, lengths and form.
#include "reading/modLumenfold.h"
#include "support/TestEnvironment.h"

#include <QRegularExpression>
#include <QSet>
#include <array>
#include <stdexcept>

using namespace modLumenfold;

namespace
{

// Pairs a table's display name with a reference to the live table. Failure messages can then name
// the slot, and writes through the reference change the table the program reads.
struct NamedTable {
    const char* name;
    TextTable& table;
};

// Returns the four tables in a fixed order: card names, card meanings, crystal names, crystal
// descriptions. snapshot relies on this order, so its copies line up table by table.
std::array<NamedTable, 4> allTables()
{
    return {{{"CardNames", CardNames},
             {"CardMeanings", CardMeanings},
             {"CrystalNames", CrystalNames},
             {"CrystalDescriptions", CrystalDescriptions}}};
}

// Copies every slot from index 0 to CatalogueSize - 1 of each table into its own QStringList. A
// later comparison against the copy then detects text changed after the snapshot was taken.
std::array<QStringList, 4> snapshot()
{
    std::array<QStringList, 4> copy;
    const auto tables = allTables();
    for (std::size_t t = 0; t < tables.size(); ++t)
        for (int i = 0; i < CatalogueSize; ++i)
            copy[t] << tables[t].table[i];
    return copy;
}

} // namespace

class CatalogueTest : public QObject
{
    Q_OBJECT
private slots:
    // Must stay the first test: nothing in this process has loaded the catalogue yet.
    void slotsAreEmptyBeforeTheFirstLoad()
    {
        // LoadCatalogue is deliberately not called here. Each slot of each table must read empty,
        // and a failure names the slot, for example "CardMeanings[3]".
        for (const NamedTable& t : allTables())
            for (int i = 0; i < CatalogueSize; ++i)
                QVERIFY2(t.table[i].isEmpty(), qPrintable(QStringLiteral("%1[%2]").arg(t.name).arg(i)));
    }

    // One row per catalogue index, giving the card and crystal name expected at that index. The
    // array's first bound is CatalogueSize, so the list must not hold more entries than that.
    void names_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("crystal");
        // clang-format off
        const char* const rows[CatalogueSize][2] = {{"Fool", "Green Tourmaline"},
                                                    {"Magician", "Quartz Crystal"},
                                                    {"Priestess", "Agate Geode"},
                                                    {"Empress", "Emerald"},
                                                    {"Emperor", "Carnelian"},
                                                    {"Hierophant", "Diamond"},
                                                    {"Lovers", "Ruby"},
                                                    {"Chariot", "Pyrite"},
                                                    {"Strength", "Tiger Eye"},
                                                    {"Hermit", "Peridot"},
                                                    {"Wheel", "Jade"},
                                                    {"Justice", "Petrified Wood"},
                                                    {"Hanged Man", "Moss Agate"},
                                                    {"Death", "Obsidian"},
                                                    {"Temperance", "Kunzite"},
                                                    {"Devil", "Tektite"},
                                                    {"Tower", "Lodestone"},
                                                    {"Star", "Moldavite"},
                                                    {"Moon", "Moonstone"},
                                                    {"Sun", "Amber"},
                                                    {"Judgment", "Amethyst"},
                                                    {"World", "Turquoise"}};
        // The "%d %s" tag gives row names such as "0 Fool" or "12 Hanged Man", so a failing row
        // shows both its index and its card.
        for (int i = 0; i < CatalogueSize; ++i)
            QTest::addRow("%d %s", i, rows[i][0])
                << i << QString::fromLatin1(rows[i][0]) << QString::fromLatin1(rows[i][1]);
        // clang-format on
    }
    void names()
    {
        QFETCH(int, index);
        QFETCH(QString, card);
        QFETCH(QString, crystal);
        // Each row loads the catalogue itself, since the tables start empty. Loading again
        // rewrites the same texts, as loadingAgainGivesTheSameTables checks.
        LoadCatalogue();
        QCOMPARE(CardNames[index], card);
        QCOMPARE(CrystalNames[index], crystal);
    }

    // Expected character counts per index. Row 0, for example, expects a 267-character card
    // meaning and a 250-character crystal description.
    void lengths_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("meaning");
        QTest::addColumn<int>("description");
        // clang-format off
        const int rows[CatalogueSize][2] = {
            {267, 250}, {252, 526}, {227, 276}, {243, 483}, {297, 346}, {204, 514}, {261, 499}, {243, 265},
            {228, 375}, {219, 504}, {196, 508}, {307, 216}, {260, 247}, {249, 284}, {256, 234}, {247, 213},
            {208, 264}, {258, 307}, {255, 336}, {219, 287}, {270, 478}, {271, 492}};
        for (int i = 0; i < CatalogueSize; ++i)
            QTest::addRow("%d", i) << i << rows[i][0] << rows[i][1];
        // clang-format on
    }
    void lengths()
    {
        QFETCH(int, index);
        QFETCH(int, meaning);
        QFETCH(int, description);
        LoadCatalogue();
        // QString::size counts UTF-16 units. Because textsAreCleanDistinctParagraphs allows only
        // ASCII, that count equals the number of characters.
        QCOMPARE(CardMeanings[index].size(), meaning);
        QCOMPARE(CrystalDescriptions[index].size(), description);
    }

    // Every text is one paragraph of printable ASCII, without stray or padding spaces, and no table repeats
    // a text.
    void textsAreCleanDistinctParagraphs()
    {
        LoadCatalogue();
        for (const NamedTable& t : allTables()) {
            // The set drops repeated texts, so its size reaches CatalogueSize only when every text
            // in the table differs from the others.
            QSet<QString> seen;
            for (int i = 0; i < CatalogueSize; ++i) {
                const QString& text = t.table[i];
                const QByteArray where = QStringLiteral("%1[%2]").arg(t.name).arg(i).toLatin1();
                QVERIFY2(!text.isEmpty(), where.constData());
                for (const QChar c : text)
                    QVERIFY2(c.unicode() >= 32 && c.unicode() <= 126, where.constData());
                QVERIFY2(!text.startsWith(u' ') && !text.endsWith(u' '), where.constData());
                // Runs of three spaces are refused here; pairs of spaces are left to
                // doubleSpacesOnlyBetweenSentencesOfAFewMeanings.
                QVERIFY2(!text.contains(QLatin1String("   ")), where.constData());
                seen.insert(text);
            }
            QVERIFY2(seen.size() == CatalogueSize, t.name);
        }
    }

    // Only a few meanings keep two spaces, always between two sentences; the other tables never have them.
    void doubleSpacesOnlyBetweenSentencesOfAFewMeanings()
    {
        LoadCatalogue();
        // Matches a sentence end, then exactly two spaces, then a capital letter.
        const QRegularExpression betweenSentences(QStringLiteral("[.!?]  [A-Z]"));
        int doubled = 0;
        for (int i = 0; i < CatalogueSize; ++i) {
            const QString& meaning = CardMeanings[i];
            // Runs of three spaces were already refused, so each "  " counted here is an isolated
            // pair. Every pair must also match the pattern. "Go.  Now" counts 1 and 1 and passes;
            // "go  now" counts 1 and 0 and fails.
            const qsizetype pairs = meaning.count(QLatin1String("  "));
            QVERIFY2(pairs == meaning.count(betweenSentences), qPrintable(QString::number(i)));
            if (pairs > 0)
                ++doubled;
            QVERIFY(!CardNames[i].contains(QLatin1String("  ")));
            QVERIFY(!CrystalNames[i].contains(QLatin1String("  ")));
            QVERIFY(!CrystalDescriptions[i].contains(QLatin1String("  ")));
        }
        // Between two and four meanings may hold such pairs.
        QVERIFY2(doubled >= 2 && doubled <= 4, qPrintable(QString::number(doubled)));
    }

    // A second load rewrites every slot with the same text, also one that was changed in between.
    void loadingAgainGivesTheSameTables()
    {
        LoadCatalogue();
        const auto first = snapshot();
        // One slot is overwritten and another cleared. Restoring both shows that a load rewrites
        // every slot, not just the empty ones.
        CardMeanings[7] = QStringLiteral("changed");
        CrystalNames[21].clear();
        LoadCatalogue();
        QCOMPARE(snapshot(), first);
    }

    void indicesOutsideTheTableThrow()
    {
        for (const NamedTable& t : allTables()) {
            // The const reference exercises the const operator[] alongside the non-const one.
            const TextTable& constTable = t.table;
            // -1 and CatalogueSize are the first indices just outside the table on either side.
            for (const int index : {-1, CatalogueSize}) {
                QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.table[index]);
                QVERIFY_THROWS_EXCEPTION(std::out_of_range, constTable[index]);
            }
        }
    }
};

LUMENFOLD_TEST_MAIN(CatalogueTest)
#include "test_catalogue.moc"
