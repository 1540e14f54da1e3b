// Windows larger than their screen: shown through a scrolled view that fits the screen, every command
// button and link within reach of the scroll bars and brought into sight when it takes the keyboard; on
// a screen large enough, each window is exactly as it was made.
#include "support/Modal.h"
#include "support/TestEnvironment.h"
#include "support/WindowTestSupport.h"

#include "ui/controls/LinkLabel.h"
#include "ui/controls/ScrollView.h"
#include "ui/forms/frmAbout.h"
#include "ui/forms/frmDisplay.h"
#include "ui/forms/frmFarewell.h"
#include "ui/forms/frmMain.h"

#include <QAbstractButton>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>

namespace
{

// The controls a user reaches the window's commands by: its buttons (the check box too) and links, those
// the keyboard can reach (not the offer lying behind the other).
QList<QWidget*> Commands(QWidget* client)
{
    QList<QWidget*> found;
    for (QWidget* child : client->findChildren<QWidget*>())
        if ((qobject_cast<QAbstractButton*>(child) || qobject_cast<LinkLabel*>(child)) &&
            child->focusPolicy() != Qt::NoFocus)
            found << child;
    return found;
}

// Whether the view shows as much of a control as it can: all of it, or (for a control larger than the
// view, such as an offer wider than a small screen) the view's full width or height of it.
bool InSight(const ScrollView& view, const QWidget* control)
{
    const QRect at(control->mapTo(view.viewport(), QPoint(0, 0)), control->size());
    const QRect shown = at.intersected(view.viewport()->rect());
    return shown.width() == std::min(at.width(), view.viewport()->width()) &&
           shown.height() == std::min(at.height(), view.viewport()->height());
}

struct Seen {
    QString window;
    QSize client;
    QRect place;                // the window on the screen (offscreen, the window system tells of no frame)
    QWidget* content = nullptr; // what the window holds where its client area was placed
    bool across = false;
    bool downwards = false;
    bool reachable = false; // the scroll bars reach every pixel of the client area
    QStringList outOfSight; // commands not brought into sight when they took the keyboard, by Tab and set
};

// Looks at a window as it is shown, then gives the keyboard to each of its commands in turn, with Tab
// round the window and directly (as an access key or a click does), and checks that each is brought
// into sight.
Seen LookAt(FormLife& life, QWidget* content)
{
    QWidget& window = life.Widget();
    Seen seen;
    seen.window = window.objectName();
    seen.client = life.Client()->size();
    seen.place = window.geometry();
    seen.content = content;
    ScrollView* view = life.View();
    if (!view)
        return seen;
    const QSize shown = view->viewport()->size();
    seen.across = view->horizontalScrollBar()->isVisible();
    seen.downwards = view->verticalScrollBar()->isVisible();
    seen.reachable =
        view->horizontalScrollBar()->maximum() == std::max(0, seen.client.width() - shown.width()) &&
        view->verticalScrollBar()->maximum() == std::max(0, seen.client.height() - shown.height());
    const QList<QWidget*> commands = Commands(life.Client());
    QWidget* first = QApplication::focusWidget();
    for (int stop = 0; stop < 40; ++stop) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (commands.contains(now) && !InSight(*view, now))
            seen.outOfSight << QStringLiteral("Tab to ") + now->objectName();
        if (now == first)
            break;
    }
    // Backwards, so that each one lies away from the part shown before.
    for (auto command = commands.rbegin(); command != commands.rend(); ++command) {
        (*command)->setFocus(Qt::ShortcutFocusReason);
        if (QApplication::focusWidget() == *command && !InSight(*view, *command))
            seen.outOfSight << (*command)->objectName();
    }
    return seen;
}

} // namespace

class SmallScreenTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<StandInDesktop> desktop;

    // Shows `window` as the program shows it, and looks at it.
    Seen Show(const QString& window)
    {
        if (window == QLatin1String("frmAbout")) {
            ShownActive<frmMain>();
            Seen seen;
            WithModal<frmAbout>(form<frmMain>().mnuAbout, [&](frmAbout& about) {
                seen = LookAt(about, about.layout()->itemAt(0)->widget());
            });
            return seen;
        }
        if (window == QLatin1String("frmMain")) {
            frmMain& main = ShownActive<frmMain>();
            return LookAt(main, main.centralWidget());
        }
        frmDisplay& display = ShownReading(7);
        if (window == QLatin1String("frmDisplay"))
            return LookAt(display, display.centralWidget());
        display.cmdExit->click();
        frmFarewell& farewell = form<frmFarewell>();
        farewell.activateWindow();
        ExpectActive(farewell);
        return LookAt(farewell, farewell.centralWidget());
    }

private slots:
    void init() { desktop = std::make_unique<StandInDesktop>(); }
    void cleanup() { desktop.reset(); }

    // Each run has one screen (LUMENFOLD_TEST_SCREEN, in logical pixels): large, 1366x768 at twice the
    // size, or smaller still. The rows are those of the run's screen.
    void eachWindowFitsItsScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("across");
        QTest::addColumn<bool>("downwards");
        const QSize size = TestEnvironment::ScreenSize();
        const QString screen = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        const auto row = [&screen](const char* name, const char* on, const char* window, bool across,
                                   bool downwards) {
            if (screen == QLatin1String(on))
                QTest::newRow(name) << QString::fromLatin1(window) << across << downwards;
        };
        // clang-format off
        row("question", "1600x1200", "frmMain",     false, false);
        row("reading",  "1600x1200", "frmDisplay",  false, false);
        row("About",    "1600x1200", "frmAbout",    false, false);
        row("farewell", "1600x1200", "frmFarewell", false, false);
        row("question", "683x384",   "frmMain",     false, false);
        row("reading",  "683x384",   "frmDisplay",  true,  true);
        row("About",    "683x384",   "frmAbout",    false, false);
        row("farewell", "683x384",   "frmFarewell", true,  false);
        row("question", "520x250",   "frmMain",     true,  true);
        row("reading",  "520x250",   "frmDisplay",  true,  true);
        row("About",    "520x250",   "frmAbout",    false, true);
        row("farewell", "520x250",   "frmFarewell", true,  true);
        // clang-format on
    }
    void eachWindowFitsItsScreen()
    {
        QFETCH(QString, window);
        QFETCH(bool, across);
        QFETCH(bool, downwards);
        const Seen seen = Show(window);
        QCOMPARE(seen.window, window);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(area.contains(seen.place), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                           .arg(seen.place.x())
                                                           .arg(seen.place.y())
                                                           .arg(seen.place.width())
                                                           .arg(seen.place.height())));
        QCOMPARE(seen.across, across);
        QCOMPARE(seen.downwards, downwards);
        FormLife* life = nullptr;
        for (FormLife* loaded : FormLife::All())
            if (loaded->Widget().objectName() == window)
                life = loaded;
        // The layout inside is the one the window was made with, whatever shows it.
        const QSize made = window == QLatin1String("frmMain")      ? QSize(547, 298)
                           : window == QLatin1String("frmDisplay") ? QSize(777, 397)
                           : window == QLatin1String("frmAbout")   ? QSize(472, 267)
                                                                   : QSize(741, 315);
        QCOMPARE(seen.client, made);
        if (across || downwards) {
            QVERIFY(qobject_cast<ScrollView*>(seen.content));
            QVERIFY(seen.reachable);
            QVERIFY2(seen.outOfSight.isEmpty(), qPrintable(seen.outOfSight.join(u',')));
        } else {
            // A window that fits holds its client area itself, no view in between.
            QCOMPARE(seen.content ? seen.content->objectName() : QString(), QStringLiteral("client"));
            QVERIFY(!life || !life->View());
        }
    }

    // Neither Tab nor the view's bars take the keyboard: the Tab round is the window's own.
    void theViewIsNoTabStop()
    {
        frmDisplay& display = ShownReading(3);
        if (!display.View())
            QSKIP("the reading window fits this screen");
        QWidget* first = QApplication::focusWidget();
        for (int stop = 0; stop < 40; ++stop) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(display.Client()->isAncestorOf(QApplication::focusWidget()));
            if (QApplication::focusWidget() == first)
                return;
        }
        QFAIL("Tab never came round to the first stop");
    }
};

LUMENFOLD_TEST_MAIN(SmallScreenTest)
#include "test_small_screen.moc"
