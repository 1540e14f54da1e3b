/*
 * Checks the settings helpers: the scrambling of text into a one-byte code page and back, and
 * writing and reading values in an INI store named after an application. Each test function writes
 * through WriteSetting, reads back through ReadSetting, and sometimes parses the file at
 * SettingsFile(App) directly with QSettings. cleanup empties that file after every test function,
 * so each test starts from an empty store.
 */
#include "support/TestEnvironment.h"

#include "shell/Settings.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>

using namespace modHelp;
using namespace Qt::StringLiterals;

namespace
{

// The application name every test but two writes under; only this store is emptied by cleanup, so
// the names at 134 and 148 must differ from it.
const QString App = QStringLiteral("lumenfold-settings-test");
const QString Section = QStringLiteral("Settings");

// Every character of the upper half of the code page, in order.
QString upperHalf()
{
    // Holds the 128 characters 128 through 255, used at 105 as a key and, reversed, as its value
    // to put non-ASCII text through the file's escaping.
    QString text;
    for (char16_t c = 128; c <= 255; ++c)
        text.append(QChar(c));
    return text;
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QSettings store(SettingsFile(App), QSettings::IniFormat);
        store.clear();
        store.sync();
    }

    void scrambleRoundTrips_data()
    {
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("key name") << "Duration";
        QTest::newRow("iso date") << "2026-05-14";
        QTest::newRow("slashes") << "14/05/2026";
        QTest::newRow("dots and spaces") << "31. 12. 99";
        QTest::newRow("empty") << "";
        // clang-format on
    }
    void scrambleRoundTrips()
    {
        QFETCH(QString, text);
        const QString scrambled = ScrambleText(text);
        // Every row's characters stay within the code page when shifted, so no character is
        // dropped and the length is kept.
        QCOMPARE(scrambled.size(), text.size());
        if (!text.isEmpty())
            QVERIFY(scrambled != text);
        QCOMPARE(UnscrambleText(scrambled), text);
    }

    // The stored key name is what earlier starts wrote; a different offset would lose every user's date.
    void scrambledKeyNameIsStable()
    {
        QCOMPARE(ScrambleText(QStringLiteral("Duration")),
                 QString::fromLatin1("\xA8\xD9\xD6\xC5\xD8\xCD\xD3\xD2"));
    }

    void charactersLeavingTheCodePageAreDropped_data()
    {
        // scramble picks the direction; expected is the whole result, including what is dropped.
        QTest::addColumn<bool>("scramble");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("scramble past 255") << true << u"\u00C8"_s << "";
        // The rows expect a shift by 100: A (65) becomes U+00A5, U+00FF would pass 255 and is
        // dropped without a gap, and B becomes U+00A6.
        QTest::newRow("scramble keeps later characters") << true << u"A\u00FFB"_s << u"\u00A5\u00A6"_s;
        QTest::newRow("scramble up to 255 exactly") << true << u"\u009B\u009C"_s << u"\u00FF"_s;
        // A character above Latin-1 is first taken as '?' (63), which then shifts to U+00A3; in
        // the astral row a surrogate pair counts as one such character.
        QTest::newRow("scramble above Latin-1 as ?") << true << u"\u0100\u65E5"_s << u"\u00A3\u00A3"_s;
        QTest::newRow("scramble astral character as one ?") << true << u"\U0001F600"_s << u"\u00A3"_s;
        QTest::newRow("unscramble below 100") << false << u"\u00C8c\u00C9"_s << "de";
        QTest::newRow("unscramble down to 0 exactly") << false << u"d"_s << QString(QChar(0));
        // Unscrambling drops a character above Latin-1 rather than turning it into '?', and U+00C8
        // (200) comes back as d (100).
        QTest::newRow("unscramble above Latin-1") << false << u"\u65E5\u00C8"_s << "d";
        // clang-format on
    }
    void charactersLeavingTheCodePageAreDropped()
    {
        QFETCH(bool, scramble);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(scramble ? ScrambleText(text) : UnscrambleText(text), expected);
    }

    void valuesRoundTripThroughTheFile_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // clang-format off
        QTest::newRow("plain") << "Colour"
                               << "Deep blue";
        QTest::newRow("scrambled date") << ScrambleText("Duration") << ScrambleText("2026-05-14");
        QString reversed = upperHalf();
        std::reverse(reversed.begin(), reversed.end());
        QTest::newRow("upper half of the code page") << upperHalf() << reversed;
        // clang-format on
    }
    void valuesRoundTripThroughTheFile()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        // Writing a first value and then the row's value checks that a second write replaces the
        // entry instead of adding one.
        QVERIFY(WriteSetting(App, Section, key, QStringLiteral("old")));
        QVERIFY(WriteSetting(App, Section, key, value));
        QCOMPARE(ReadSetting(App, Section, key), value);

        // A copy parsed afresh shows what really reached the disk, not the process's cached view.
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("copy.ini"));
        // QFile::copy will not overwrite, so the fresh temporary folder ensures the copy succeeds.
        QVERIFY(QFile::copy(SettingsFile(App), copy));
        QSettings fromDisk(copy, QSettings::IniFormat);
        // Exactly one key, section/key, must be in the file: the first write left nothing behind,
        // and the key was stored unaltered.
        QCOMPARE(fromDisk.allKeys(), QStringList{Section + u'/' + key});
        QCOMPARE(fromDisk.value(Section + u'/' + key).toString(), value);
    }

    void missingSettingsReadEmpty_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        // clang-format off
        QTest::newRow("key") << App << Section << "Other";
        QTest::newRow("section") << App << "Elsewhere"
                                 << "Colour";
        QTest::newRow("application") << "lumenfold-never-written" << Section << "Colour";
        // clang-format on
    }
    void missingSettingsReadEmpty()
    {
        QFETCH(QString, app);
        QFETCH(QString, section);
        QFETCH(QString, key);
        // A real value is stored first, so each row misses at one level only: the key in an
        // existing section, the section in an existing file, or a whole application's file.
        QVERIFY(WriteSetting(App, Section, QStringLiteral("Colour"), QStringLiteral("Red")));
        QCOMPARE(ReadSetting(app, section, key), QString());
    }

    void unwritableStoreReportsFailure()
    {
        const QString app = QStringLiteral("lumenfold-blocked-test");
        // A folder where the file should be: even root cannot write it.
        QVERIFY(QDir().mkpath(SettingsFile(app)));
        const bool written = WriteSetting(app, Section, QStringLiteral("Colour"), QStringLiteral("Red"));
        const QString read = ReadSetting(app, Section, QStringLiteral("Colour"));
        // The folder is removed before any check, because a failing QVERIFY returns at once and
        // would leave it to break later runs.
        QDir(SettingsFile(app)).removeRecursively();
        QVERIFY(!written);
        QCOMPARE(read, QString());
        // Nothing of the failed write is left to surface later.
        QCOMPARE(ReadSetting(app, Section, QStringLiteral("Colour")), QString());
    }

    // The store is named after the program file, not after the application name set in code.
    void programNameIsTheFileName() { QCOMPARE(ProgramName(), QStringLiteral("test_settings")); }
};

LUMENFOLD_TEST_MAIN(TestSettings)
#include "test_settings.moc"
