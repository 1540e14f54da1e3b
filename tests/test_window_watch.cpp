// Another client takes one of the program's windows away: a message box counts as answered by its
// cancel answer and the program goes on, About unloads alone, a main window ends the program, a menu
// closes. The X side (the destroy event reaching the watch) is driven for real by the end-to-end tests.
#include "support/TestEnvironment.h"
#include "support/WindowTestSupport.h"

#include "app/WindowWatch.h"
#include "shell/Desktop.h"
#include "ui/forms/frmAbout.h"
#include "ui/forms/frmMain.h"

#include <QMenu>
#include <QMessageBox>
#include <QTimer>

using Desktop::MsgAnswer;
using Desktop::MsgButtons;

Q_DECLARE_METATYPE(MsgButtons)
Q_DECLARE_METATYPE(MsgAnswer)

class WindowWatchTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<StandInDesktop> desktop;

private slots:
    void init() { desktop = std::make_unique<StandInDesktop>(); }
    void cleanup() { desktop.reset(); }

    void messageBoxDestroyed_data()
    {
        QTest::addColumn<MsgButtons>("buttons");
        QTest::addColumn<MsgAnswer>("answer");
        QTest::newRow("OK") << MsgButtons::OK << MsgAnswer::OK;
        QTest::newRow("Yes/No: No") << MsgButtons::YesNo << MsgAnswer::No;
    }
    void messageBoxDestroyed()
    {
        QFETCH(MsgButtons, buttons);
        QFETCH(MsgAnswer, answer);
        StandInDesktop::UseReal(&Desktop::Hooks::msgBox);
        frmMain& main = ShownActive<frmMain>();
        bool boxUp = false;
        QTimer inLoop;
        inLoop.setSingleShot(true);
        connect(&inLoop, &QTimer::timeout, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                boxUp = true;
                WindowWatch::Destroyed(box->internalWinId());
            }
        });
        // Should the box stay, the test must not hang: it is closed a while later, as a failure.
        QTimer rescue;
        rescue.setSingleShot(true);
        bool rescued = false;
        connect(&rescue, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                rescued = true;
                modal->close();
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->done(QMessageBox::Yes);
            }
        });
        inLoop.start(0);
        rescue.start(5000);
        const MsgAnswer given =
            Desktop::MsgBox(QStringLiteral("Going?"), Desktop::MsgIcon::Information, buttons);
        QVERIFY(boxUp);
        QVERIFY(!rescued);
        QCOMPARE(given, answer);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(main.isVisible());
        QCOMPARE(desktop->ends, 0);
    }

    // About taken away unloads About only, as its OK does; the question window goes on.
    void aboutDestroyed()
    {
        frmMain& main = ShownActive<frmMain>();
        bool wasShown = false;
        QTimer::singleShot(0, [&] {
            if (!isLoaded<frmAbout>())
                return;
            wasShown = form<frmAbout>().isVisible();
            WindowWatch::Destroyed(form<frmAbout>().internalWinId());
        });
        QTimer::singleShot(5000, [] { unload<frmAbout>(); });
        form<frmAbout>().ShowModal(&main);
        QVERIFY(wasShown);
        QVERIFY(!isLoaded<frmAbout>());
        QVERIFY(main.isVisible());
        QCOMPARE(desktop->ends, 0);
    }

    // A main window cannot be got back: the program ends as Exit ends it.
    void mainWindowDestroyed()
    {
        frmMain& main = ShownActive<frmMain>();
        WindowWatch::Destroyed(main.internalWinId());
        QTRY_COMPARE(desktop->ends, 1);
    }

    // A menu taken away would keep every key and click for itself: it is closed.
    void menuDestroyed()
    {
        frmMain& main = ShownActive<frmMain>();
        QMenu menu(&main);
        menu.addAction(QStringLiteral("x"));
        menu.popup(main.geometry().center());
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        WindowWatch::Destroyed(menu.internalWinId());
        QTRY_VERIFY(!menu.isVisible());
        QVERIFY(main.isVisible());
        QCOMPARE(desktop->ends, 0);
    }

    // Ids of no window of the program, and the program's own unloads, are left alone.
    void othersIgnored()
    {
        frmMain& main = ShownActive<frmMain>();
        WindowWatch::Destroyed(WId(0x7ffffff));
        WindowWatch::Unmapped(WId(0x7ffffff));
        QCoreApplication::processEvents();
        QVERIFY(main.isVisible());
        QCOMPARE(desktop->ends, 0);
    }
};

LUMENFOLD_TEST_MAIN(WindowWatchTest)
#include "test_window_watch.moc"
