// The life of the process: the start-up order, the offer pick, the refused second copy, the ways out
// and shutdown with hidden windows loaded.
#include "support/StoredReminder.h"
#include "support/TestEnvironment.h"
#include "support/WindowTestSupport.h"

#include "app/Startup.h"
#include "platform/WindowSystem.h"
#include "reading/modLumenfold.h"
#include "shell/Settings.h"
#include "shell/Sites.h"
#include "shell/modHelp.h"
#include "ui/forms/frmDisplay.h"
#include "ui/forms/frmFarewell.h"
#include "ui/forms/frmMain.h"
#include "ui/look/Look.h"

#include <QFile>

using namespace modLumenfold;
using namespace StoredReminder;

namespace
{

// Whichever offer label is seen in the offer bar.
QWidget* OfferInFront()
{
    frmMain& main = form<frmMain>();
    return main.fraFullBrand->childAt(main.lblFullBrand->geometry().center());
}

} // namespace

class StartupShutdownTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<StandInDesktop> desktop;

private slots:
    void init()
    {
        QFile::remove(File());
        desktop = std::make_unique<StandInDesktop>();
    }
    void cleanup() { desktop.reset(); }

    void firstStartShowsTheQuestionWindowOnly()
    {
        Startup::StartApplication();
        QVERIFY(desktop->messages.empty());
        QCOMPARE(StoredText(), desktop->today.toString(Qt::ISODate));
        QCOMPARE(LoadedForms(), std::vector<Form*>{&form<frmMain>()});
        QVERIFY(form<frmMain>().isVisible());
        QVERIFY(Startup::intCoBrandRandomNumber >= 1 && Startup::intCoBrandRandomNumber <= 7);
        QCOMPARE(desktop->ends, 0);
    }

    void reminderComesBeforeTheWindow()
    {
        QVERIFY(StoreDate(desktop->today.addDays(-30)));
        bool windowLoadedDuringQuestion = true;
        desktop->onMessage = [&] { windowLoadedDuringQuestion = isLoaded<frmMain>(); };
        desktop->answers = {Desktop::MsgAnswer::Yes};
        Startup::StartApplication();
        QCOMPARE(desktop->messages.size(), std::size_t(1));
        QVERIFY(!windowLoadedDuringQuestion);
        QCOMPARE(desktop->urls, QStringList{modHelp::ProductSite + "/download-zk-free-lumenfold.html"});
        QVERIFY(form<frmMain>().isVisible());
    }

    void offerPick_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("cobrand");
        // clang-format off
        QTest::newRow("r = 0: n = 1") << 0.0f << 1 << true;
        QTest::newRow("just below 1/12: n = 1") << std::nextafter(1.0f / 12.0f, 0.0f) << 1 << true;
        QTest::newRow("0.25 is a tie: n = 2") << 0.25f << 2 << false;
        QTest::newRow("1/3: n = 3") << 1.0f / 3.0f << 3 << true;
        QTest::newRow("0.75 is a tie: n = 6") << 0.75f << 6 << false;
        QTest::newRow("above 11/12: n = 7") << 0.95f << 7 << false;
        // clang-format on
    }
    void offerPick()
    {
        QFETCH(float, r);
        QFETCH(int, n);
        QFETCH(bool, cobrand);
        FixNextRandom({r});
        Startup::StartApplication();
        QCOMPARE(int(Startup::intCoBrandRandomNumber), n);
        frmMain& main = form<frmMain>();
        QCOMPARE(OfferInFront(), cobrand ? static_cast<QWidget*>(main.lblCobrand) : main.lblFullBrand);
    }

    void secondCopyIsRefused()
    {
        desktop->anotherCopyRuns = true;
        QVERIFY(StoreDate(desktop->today.addDays(-30))); // would remind, but nothing after the refusal runs
        Startup::StartApplication();
        QCOMPARE(desktop->MessageTexts(), QStringList{QStringLiteral("Application is already running")});
        QCOMPARE(desktop->messages.front().icon, Desktop::MsgIcon::Information);
        QCOMPARE(desktop->messages.front().buttons, Desktop::MsgButtons::OK);
        QCOMPARE(desktop->ends, 1);
        QVERIFY(LoadedForms().empty());
        QCOMPARE(StoredText(), desktop->today.addDays(-30).toString(Qt::ISODate));
    }

    void closingTheQuestionWindowKeepsRunning()
    {
        Startup::StartApplication();
        form<frmMain>().close();
        QVERIFY(!isLoaded<frmMain>());
        QVERIFY(form<frmFarewell>().isVisible());
        QCOMPARE(desktop->ends, 0);
    }

    void shutdownUnloadsHiddenWindows_data()
    {
        QTest::addColumn<bool>("closeBox");
        // clang-format off
        QTest::newRow("Exit button") << false;
        QTest::newRow("close box") << true;
        // clang-format on
    }
    void shutdownUnloadsHiddenWindows()
    {
        QFETCH(bool, closeBox);
        Startup::StartApplication();
        frmMain& main = form<frmMain>();
        main.txtName->setPlainText(QStringLiteral("Q"));
        FixNextRandom({0.0f});
        main.cmdCalculate->click(); // question window hidden, farewell loaded and hidden
        QPointer<frmMain> question(&main);
        QPointer<frmFarewell> farewell(&form<frmFarewell>());
        form<frmDisplay>().cmdExit->click(); // the farewell window comes up
        QVERIFY(farewell->isVisible());
        QVERIFY(question && !question->isVisible());
        if (closeBox)
            farewell->close();
        else
            farewell->cmdClose->click();
        // Every window ran its unload and is gone; the process end was asked for once, without a message.
        QCOMPARE(desktop->ends, 1);
        QVERIFY(desktop->messages.empty());
        QVERIFY(LoadedForms().empty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(question.isNull());
        QVERIFY(farewell.isNull());
    }

    void shutdownEndsWhenTheFarewellWasNeverShown()
    {
        Startup::StartApplication();
        // The question window's unload shows the farewell window meanwhile; the end comes all the same.
        modHelp::UnloadAllAndEnd();
        QVERIFY(!isLoaded<frmMain>());
        QCOMPARE(desktop->ends, 1);
        QVERIFY(desktop->messages.empty());
    }

    // A relative base folder is no base folder: the settings go where they go without it (under the
    // home folder), never under the folder the program was started in; absolute ones stay.
    void relativeBaseFoldersIgnored()
    {
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QString withoutConfig = [] {
            qunsetenv("XDG_CONFIG_HOME");
            return modHelp::SettingsFile(modHelp::ProgramName());
        }();
        qputenv("XDG_CONFIG_HOME", "relative/config");
        qputenv("XDG_RUNTIME_DIR", "relative-runtime");
        WindowSystem::IgnoreRelativeBaseFolders();
        const QString settings = modHelp::SettingsFile(modHelp::ProgramName());
        const bool runtimeKept = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        qputenv("XDG_CONFIG_HOME", config);
        qputenv("XDG_RUNTIME_DIR", runtime);
        WindowSystem::IgnoreRelativeBaseFolders();
        QCOMPARE(settings, withoutConfig);
        QVERIFY(!runtimeKept);
        QCOMPARE(qgetenv("XDG_CONFIG_HOME"), config);
        QCOMPARE(qgetenv("XDG_RUNTIME_DIR"), runtime);
    }
};

LUMENFOLD_TEST_MAIN(StartupShutdownTest)
#include "test_startup_shutdown.moc"
