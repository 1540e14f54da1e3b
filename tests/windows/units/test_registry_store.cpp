// The settings store in the per-user registry: where a value lands and in what form, characters of the
// upper half of the code page kept in names and values, and values the program did not write (not text,
// or too long) neither read nor replaced.
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QTest>

#include <windows.h>

#include <string>
#include <vector>

namespace
{

const QString Section = QStringLiteral("Settings");

// Every character of 1..255: what the scrambled names and values are made of.
QString EveryByte()
{
    QString text;
    for (int c = 1; c <= 0xFF; ++c)
        text += QChar(char16_t(c));
    return text;
}

std::wstring SectionPath(const QString& app)
{
    return (QStringLiteral("Software\\VB and VBA Program Settings\\") + app + QLatin1Char('\\') + Section)
        .toStdWString();
}

struct Raw {
    DWORD type = REG_NONE;
    QByteArray bytes;
    bool found = false;
};

// The value as the registry holds it, read past the store.
Raw RawValue(const QString& app, const QString& key)
{
    Raw raw;
    HKEY open = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, SectionPath(app).c_str(), 0, KEY_QUERY_VALUE, &open) !=
        ERROR_SUCCESS)
        return raw;
    const std::wstring name = key.toStdWString();
    DWORD size = 0;
    if (::RegQueryValueExW(open, name.c_str(), nullptr, &raw.type, nullptr, &size) == ERROR_SUCCESS) {
        raw.bytes.resize(size);
        raw.found = ::RegQueryValueExW(open, name.c_str(), nullptr, &raw.type,
                                       reinterpret_cast<BYTE*>(raw.bytes.data()), &size) == ERROR_SUCCESS;
    }
    ::RegCloseKey(open);
    return raw;
}

bool PutRaw(const QString& app, const QString& key, DWORD type, const QByteArray& bytes)
{
    HKEY open = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, SectionPath(app).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                          &open, nullptr) != ERROR_SUCCESS)
        return false;
    const bool done = ::RegSetValueExW(open, key.toStdWString().c_str(), 0, type,
                                       reinterpret_cast<const BYTE*>(bytes.constData()),
                                       DWORD(bytes.size())) == ERROR_SUCCESS;
    ::RegCloseKey(open);
    return done;
}

QByteArray Utf16(const QString& text, bool terminated = true)
{
    QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    if (terminated)
        bytes.append(2, '\0');
    return bytes;
}

} // namespace

class RegistryStoreTest : public QObject
{
    Q_OBJECT
    // An application name of this run's own, removed with everything under it afterwards.
    const QString app = QStringLiteral("lumenfold-test-%1").arg(QCoreApplication::applicationPid());

private slots:
    void cleanup()
    {
        ::RegDeleteTreeW(
            HKEY_CURRENT_USER,
            (QStringLiteral("Software\\VB and VBA Program Settings\\") + app).toStdWString().c_str());
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QString upper = EveryByte().mid(127);
        QTest::newRow("plain") << QStringLiteral("Duration") << QStringLiteral("2026-12-13");
        QTest::newRow("upper half in the value") << QStringLiteral("Duration") << upper;
        QTest::newRow("upper half in the key") << upper << QStringLiteral("x");
        QTest::newRow("every byte in both") << EveryByte().remove(QLatin1Char('\\')) << EveryByte();
        QTest::newRow("empty value") << QStringLiteral("k") << QString();
    }
    void roundTrip()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QVERIFY(SettingsStore::Write(app, Section, key, value));
        QCOMPARE(SettingsStore::Read(app, Section, key), value);
        // Kept as text, in the place Windows keeps such settings, character for character.
        const Raw raw = RawValue(app, key);
        QVERIFY(raw.found);
        QCOMPARE(raw.type, DWORD(REG_SZ));
        QCOMPARE(raw.bytes, Utf16(value));
    }

    void replacesItsOwnValue()
    {
        QVERIFY(SettingsStore::Write(app, Section, QStringLiteral("k"), QStringLiteral("first")));
        QVERIFY(SettingsStore::Write(app, Section, QStringLiteral("k"), QStringLiteral("second")));
        QCOMPARE(SettingsStore::Read(app, Section, QStringLiteral("k")), QStringLiteral("second"));
    }

    void missing()
    {
        QCOMPARE(SettingsStore::Read(app, Section, QStringLiteral("k")), QString());
        QVERIFY(SettingsStore::Write(app, Section, QStringLiteral("other"), QStringLiteral("v")));
        QCOMPARE(SettingsStore::Read(app, Section, QStringLiteral("k")), QString());
        QCOMPARE(SettingsStore::Read(app, QStringLiteral("Elsewhere"), QStringLiteral("other")), QString());
    }

    void valueWithoutItsEnd()
    {
        // Another program may store text without the closing zero; it reads the same.
        QVERIFY(PutRaw(app, QStringLiteral("k"), REG_SZ, Utf16(QStringLiteral("\u00E4bc"), false)));
        QCOMPARE(SettingsStore::Read(app, Section, QStringLiteral("k")), QStringLiteral("\u00E4bc"));
    }

    void damaged_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QByteArray>("bytes");
        const QString date = QStringLiteral("2026-12-01");
        QTest::newRow("a number") << uint(REG_DWORD) << QByteArray("\x01\x02\x03\x04", 4);
        QTest::newRow("bytes") << uint(REG_BINARY) << Utf16(date);
        QTest::newRow("expandable text") << uint(REG_EXPAND_SZ) << Utf16(date);
        QTest::newRow("a list of texts") << uint(REG_MULTI_SZ) << Utf16(date) + QByteArray(2, '\0');
        QTest::newRow("no value at all") << uint(REG_NONE) << QByteArray();
        QTest::newRow("text too long") << uint(REG_SZ) << Utf16(QString(40000, QLatin1Char('x')));
    }
    void damaged()
    {
        QFETCH(uint, type);
        QFETCH(QByteArray, bytes);
        const QString key = QStringLiteral("Duration");
        QVERIFY(PutRaw(app, key, type, bytes));
        QCOMPARE(SettingsStore::Read(app, Section, key), QString());
        // Not replaced: the write fails and the value stays as it was, type and all.
        QVERIFY(!SettingsStore::Write(app, Section, key, QStringLiteral("2026-12-13")));
        const Raw raw = RawValue(app, key);
        QVERIFY(raw.found);
        QCOMPARE(raw.type, DWORD(type));
        QCOMPARE(raw.bytes, bytes);
        // Other keys of the section are still written.
        QVERIFY(SettingsStore::Write(app, Section, QStringLiteral("other"), QStringLiteral("v")));
    }

    void tooLongToWrite()
    {
        QVERIFY(!SettingsStore::Write(app, Section, QStringLiteral("k"), QString(40000, QLatin1Char('x'))));
        QVERIFY(!RawValue(app, QStringLiteral("k")).found);
    }

    void location()
    {
        QCOMPARE(SettingsStore::Location(QStringLiteral("lumenfold")),
                 QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\lumenfold"));
    }
};

QTEST_GUILESS_MAIN(RegistryStoreTest)
#include "test_registry_store.moc"
