// Which window is active, which widget has the keyboard, and who owns the message boxes and About, after
// every change of windows; where a window larger than the screen goes.
#include "support/Modal.h"
#include "support/TestEnvironment.h"
#include "support/WindowTestSupport.h"

#include "ui/forms/frmAbout.h"
#include "ui/forms/frmDisplay.h"
#include "ui/forms/frmFarewell.h"
#include "ui/forms/frmMain.h"
#include "ui/look/ScreenArea.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace
{

QString NameOf(QObject* object)
{
    return object ? object->objectName() : QStringLiteral("(none)");
}

// The widget windows that became the focus window while `during` ran and the events it posted were
// handled.
QStringList FocusWindowsDuring(const std::function<void()>& during)
{
    QStringList seen;
    const auto connection =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&seen](QWindow* window) {
            if (window)
                seen << window->objectName().remove(QStringLiteral("Window"));
        });
    during();
    const bool settled = Settle();
    QObject::disconnect(connection);
    if (!settled)
        QTest::qFail("the events never settled", __FILE__, __LINE__);
    return seen;
}

struct BoxSeen {
    QString owner;
    bool onTop = false;
    bool active = false;
    bool shown = false;
    QString icon; // what a screen reader calls the box's icon
};

// Shows a real message box and looks at it from inside its own loop, then presses OK.
BoxSeen RealBox(Desktop::MsgIcon icon = Desktop::MsgIcon::Information)
{
    BoxSeen seen;
    QTimer::singleShot(0, [&seen] {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.shown = true;
        seen.owner = NameOf(box->parentWidget());
        seen.onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        seen.active = QTest::qWaitForWindowActive(box);
        if (!box)
            return;
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (!label->pixmap().isNull())
                seen.icon = label->accessibleName();
        box->button(QMessageBox::Ok)->click();
    });
    Desktop::MsgBox(QStringLiteral("Please Enter only Letters"), icon);
    return seen;
}

} // namespace

class WindowFocusTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<StandInDesktop> desktop;

    frmDisplay& Reading()
    {
        frmMain& main = ShownActive<frmMain>();
        main.txtName->setPlainText(QStringLiteral("WHY"));
        FixNextRandom({0.5f});
        main.cmdCalculate->click();
        return form<frmDisplay>();
    }

private slots:
    void init() { desktop = std::make_unique<StandInDesktop>(); }
    void cleanup() { desktop.reset(); }

    void placement_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("expected");
        // clang-format off
        // A window that fits is centred on the area's middle pixel, as it always was.
        QTest::newRow("fits") << QRect(0, 0, 1024, 768) << QSize(547, 320) << QPoint(238, 223);
        QTest::newRow("fits exactly") << QRect(0, 0, 640, 480) << QSize(640, 480) << QPoint(0, 0);
        QTest::newRow("fits below a panel") << QRect(0, 30, 1024, 738) << QSize(547, 320) << QPoint(238, 238);
        // Wider or taller than the area: that corner stays inside it, the other direction is centred.
        QTest::newRow("too wide") << QRect(0, 0, 640, 480) << QSize(777, 419) << QPoint(0, 30);
        QTest::newRow("too tall") << QRect(0, 0, 1024, 300) << QSize(547, 320) << QPoint(238, 0);
        QTest::newRow("too large, panel") << QRect(10, 30, 502, 354) << QSize(777, 419) << QPoint(10, 30);
        // clang-format on
    }
    void placement()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, window);
        QFETCH(QPoint, expected);
        QCOMPARE(FormLife::CentredIn(area, window), expected);
    }

    // The work area is used when the window fits in it on the screen; an empty, tiny or misplaced one
    // (another client's doing, or the only output switched off) gives way to the whole screen.
    void screenArea_data()
    {
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1024, 768);
        // clang-format off
        QTest::newRow("below a panel") << QRect(0, 30, 1024, 738) << QSize(547, 320) << QRect(0, 30, 1024, 738);
        QTest::newRow("empty") << QRect(0, 0, 0, 0) << QSize(547, 320) << screen;
        QTest::newRow("tiny, in a corner") << QRect(900, 700, 124, 68) << QSize(547, 320) << screen;
        QTest::newRow("beside the screen") << QRect(2000, 0, 800, 600) << QSize(547, 320) << screen;
        QTest::newRow("narrower than the window") << QRect(0, 0, 500, 768) << QSize(547, 320) << screen;
        QTest::newRow("larger than the screen too") << QRect(0, 30, 1024, 738) << QSize(1100, 320) << screen;
        // clang-format on
    }
    void screenArea()
    {
        QFETCH(QRect, workArea);
        QFETCH(QSize, window);
        QFETCH(QRect, expected);
        const QRect area = Look::ScreenArea(workArea, QRect(0, 0, 1024, 768), window);
        QCOMPARE(area, expected);
        // A window that fits is wholly inside the screen.
        const QPoint place = FormLife::CentredIn(area, window);
        if (window.width() <= 1024)
            QVERIFY(QRect(0, 0, 1024, 768).contains(QRect(place, window)));
    }

    // A window larger than its screen is kept within the work area, unless another client has made that
    // empty, misplaced or smaller than any panel would leave.
    void windowRoom_data()
    {
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1366, 768);
        // clang-format off
        QTest::newRow("below a panel")      << QRect(0, 30, 1366, 738) << QRect(0, 30, 1366, 738);
        QTest::newRow("half the screen")    << QRect(683, 0, 683, 384) << QRect(683, 0, 683, 384);
        QTest::newRow("under half across")  << QRect(0, 0, 682, 768)   << screen;
        QTest::newRow("under half down")    << QRect(0, 0, 1366, 383)  << screen;
        QTest::newRow("empty")              << QRect(0, 0, 0, 0)       << screen;
        QTest::newRow("beside the screen")  << QRect(1366, 0, 1366, 768) << screen;
        // clang-format on
    }
    void windowRoom()
    {
        QFETCH(QRect, workArea);
        QFETCH(QRect, expected);
        QCOMPARE(Look::WindowRoom(workArea, QRect(0, 0, 1366, 768)), expected);
    }

    // The view onto a window's content: its own size each way it fits, and a scroll bar (16 pixels here)
    // that may take so much room the other way that a second bar is needed.
    void viewWithin_data()
    {
        QTest::addColumn<QSize>("content");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("view");
        QTest::addColumn<bool>("across");
        QTest::addColumn<bool>("downwards");
        // clang-format off
        QTest::newRow("fits")                    << QSize(547, 298) << QSize(1000, 700) << QSize(547, 298) << false << false;
        QTest::newRow("exactly the room")        << QSize(683, 384) << QSize(683, 384)  << QSize(683, 384) << false << false;
        QTest::newRow("wider")                   << QSize(777, 397) << QSize(683, 500)  << QSize(683, 413) << true  << false;
        QTest::newRow("wider, then too tall")    << QSize(741, 315) << QSize(683, 320)  << QSize(683, 320) << true  << true;
        QTest::newRow("taller")                  << QSize(472, 267) << QSize(520, 250)  << QSize(488, 250) << false << true;
        QTest::newRow("taller, then too wide")   << QSize(472, 267) << QSize(480, 250)  << QSize(480, 250) << true  << true;
        QTest::newRow("both")                    << QSize(777, 397) << QSize(683, 364)  << QSize(683, 364) << true  << true;
        // clang-format on
    }
    void viewWithin()
    {
        QFETCH(QSize, content);
        QFETCH(QSize, room);
        QFETCH(QSize, view);
        QFETCH(bool, across);
        QFETCH(bool, downwards);
        const Look::ScrolledView made = Look::ViewWithin(content, room, 16);
        QCOMPARE(made.size, view);
        QCOMPARE(made.across, across);
        QCOMPARE(made.downwards, downwards);
    }

    // Qt's own show() (as a dialog's exec() uses) places a window exactly as the program's Show() does.
    void everyWayOfShowingCentres_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("plain");
        // clang-format off
        QTest::newRow("question, Show()") << "frmMain"  << false;
        QTest::newRow("question, show()") << "frmMain"  << true;
        QTest::newRow("About, Show()")    << "frmAbout" << false;
        QTest::newRow("About, show()")    << "frmAbout" << true;
        // clang-format on
    }
    void everyWayOfShowingCentres()
    {
        QFETCH(QString, window);
        QFETCH(bool, plain);
        FormLife& life = window == QLatin1String("frmMain") ? static_cast<FormLife&>(form<frmMain>())
                                                            : static_cast<FormLife&>(form<frmAbout>());
        QWidget& widget = life.Widget();
        widget.move(3, 5); // wherever it was put before, the first show centres it
        if (plain)
            widget.show();
        else
            life.Show();
        QVERIFY(widget.isVisible());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(widget.pos(), FormLife::CentredIn(area, widget.size()));
        QVERIFY(widget.pos() != QPoint(3, 5));
        life.Unload();
    }

    void aReadingIsActiveWithBackFocused()
    {
        QStringList seen = FocusWindowsDuring([this] { Reading(); });
        QVERIFY2(!seen.contains(QStringLiteral("frmFarewell")), qPrintable(seen.join(u',')));
        QTRY_COMPARE(NameOf(QApplication::activeWindow()), QStringLiteral("frmDisplay"));
        QCOMPARE(NameOf(QApplication::focusWidget()), QStringLiteral("cmdBack"));
        // The farewell window, loaded and hidden by the reading, never reached the screen.
        QWindow* farewell = form<frmFarewell>().windowHandle();
        QVERIFY(!farewell || !farewell->isVisible());
    }

    void backLeavesTheQuestionActiveAndTheFarewellWindowUntouched()
    {
        frmDisplay& display = Reading();
        QTRY_COMPARE(NameOf(QApplication::activeWindow()), QStringLiteral("frmDisplay"));
        // Back shows the farewell window and hides it again in one go: it must never take the keyboard.
        const QStringList seen = FocusWindowsDuring([&display] { display.cmdBack->click(); });
        QVERIFY2(!seen.contains(QStringLiteral("frmFarewell")), qPrintable(seen.join(u',')));
        QTRY_COMPARE(NameOf(QApplication::activeWindow()), QStringLiteral("frmMain"));
        QCOMPARE(NameOf(QApplication::focusWidget()), QStringLiteral("txtName"));
        QWindow* farewell = form<frmFarewell>().windowHandle();
        QVERIFY(!farewell || !farewell->isVisible());
        QVERIFY(!form<frmFarewell>().isVisible());
    }

    void exitActivatesTheFarewellWindowOnExit()
    {
        frmDisplay& display = Reading();
        display.cmdExit->click();
        QTRY_COMPARE(NameOf(QApplication::activeWindow()), QStringLiteral("frmFarewell"));
        QCOMPARE(NameOf(QApplication::focusWidget()), QStringLiteral("cmdClose"));
        QVERIFY(form<frmFarewell>().windowHandle()->isVisible());
    }

    void aboutIsAModalDialogOwnedByItsOpener_data()
    {
        QTest::addColumn<bool>("fromReading");
        // clang-format off
        QTest::newRow("question window") << false;
        QTest::newRow("reading window") << true;
        // clang-format on
    }
    void aboutIsAModalDialogOwnedByItsOpener()
    {
        QFETCH(bool, fromReading);
        MainForm* opener = &ShownActive<frmMain>();
        if (fromReading) {
            opener = &Reading();
            QTRY_COMPARE(QApplication::activeWindow(), opener);
        }
        const QString focusBefore = NameOf(QApplication::focusWidget());
        QString owner, modal;
        bool dialog = false;
        const ModalSeen seen = WithModal<frmAbout>(opener->mnuAbout, [&](frmAbout& about) {
            owner = NameOf(about.parentWidget());
            modal = NameOf(QApplication::activeModalWidget());
            dialog = about.windowType() == Qt::Dialog && qobject_cast<QDialog*>(&about);
            QTest::keyClick(&about, Qt::Key_Escape);
        });
        QCOMPARE(owner, opener->objectName());
        QCOMPARE(modal, QStringLiteral("frmAbout"));
        QVERIFY(dialog);
        QVERIFY(seen.active);
        QVERIFY(!isLoaded<frmAbout>());
        QTRY_COMPARE(QApplication::activeWindow(), opener);
        QCOMPARE(NameOf(QApplication::focusWidget()), focusBefore);
    }

    // The icon is found by the name Qt gives it inside its message box; were Qt to rename it, the icon
    // would go unnamed.
    void messageBoxesNameTheirIcon()
    {
        StandInDesktop::UseReal(&Desktop::Hooks::msgBox);
        QCOMPARE(RealBox(Desktop::MsgIcon::Information).icon, QStringLiteral("Information"));
        QCOMPARE(RealBox(Desktop::MsgIcon::Stop).icon, QStringLiteral("Stop"));
    }

    void messageBoxOwners()
    {
        // The real boxes; everything else stays stood in for (the process must not really end).
        StandInDesktop::UseReal(&Desktop::Hooks::msgBox);
        // Before any window (a second copy, the update reminder): above everything.
        BoxSeen alone = RealBox();
        QVERIFY(alone.shown);
        QCOMPARE(alone.owner, QStringLiteral("(none)"));
        QVERIFY(alone.onTop);
        QVERIFY(alone.active);

        // Over the question window: owned by it, the keyboard back to it afterwards.
        frmMain& main = ShownActive<frmMain>();
        BoxSeen overMain = RealBox();
        QCOMPARE(overMain.owner, QStringLiteral("frmMain"));
        QVERIFY(!overMain.onTop);
        QVERIFY(overMain.active);
        QTRY_COMPARE(QApplication::activeWindow(), &main);
        QCOMPARE(NameOf(QApplication::focusWidget()), QStringLiteral("txtName"));

        // Over the farewell window, which stays on top: the box stays on top too.
        main.Unload();
        frmFarewell& farewell = form<frmFarewell>();
        QTRY_COMPARE(QApplication::activeWindow(), &farewell);
        BoxSeen overFarewell = RealBox();
        QCOMPARE(overFarewell.owner, QStringLiteral("frmFarewell"));
        QVERIFY(overFarewell.onTop);
        QVERIFY(overFarewell.active);
        QTRY_COMPARE(QApplication::activeWindow(), &farewell);
        QCOMPARE(NameOf(QApplication::focusWidget()), QStringLiteral("cmdClose"));
    }
};

LUMENFOLD_TEST_MAIN(WindowFocusTest)
#include "test_window_focus.moc"
