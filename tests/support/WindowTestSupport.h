#pragma once
// What window tests share: the stand-in desktop, showing and activating a window, asking for a reading,
// choosing a menu entry, and the start every start must give.
#include "support/Forms.h"
#include "support/StandInDesktop.h"

#include "app/Startup.h"
#include "ui/forms/Form.h"
#include "ui/forms/frmDisplay.h"
#include "ui/forms/frmMain.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QtTest>

// Fails the running test when `window` does not become the active window; the test goes on, so that
// what it does next still cleans up.
inline void ExpectActive(QWidget& window)
{
    if (!QTest::qWaitForWindowActive(&window))
        QTest::qFail(qPrintable(window.objectName() + QStringLiteral(" did not become active")), __FILE__,
                     __LINE__);
}

// Runs the event loop until it is idle: every queued event and zero timer handled, and whatever they
// queued in turn. False when it never comes to rest.
inline bool Settle()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int turn = 0; turn < 1000; ++turn)
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            return true;
    return false;
}

// Shows a window (if need be) and makes it the active one, as a click on it would.
template <class T> T& ShownActive()
{
    T& window = form<T>();
    window.Show();
    window.activateWindow();
    ExpectActive(window);
    return window;
}

// The reading window as the question window brings it up for reading `index` (1 to 21), asked with a
// question typed, and active.
inline frmDisplay& ShownReading(int index)
{
    frmMain& main = ShownActive<frmMain>();
    main.txtName->setPlainText(QStringLiteral("WHY"));
    FixNextRandom({(static_cast<float>(index) - 0.5f) / 21.0f});
    main.cmdCalculate->click();
    frmDisplay& display = form<frmDisplay>();
    // Offscreen, the farewell window's hidden first show takes the activation away; a desktop would not.
    display.activateWindow();
    ExpectActive(display);
    return display;
}

// Chooses a menu entry and returns once its work is done. Entries that open a modal window do that work
// on the next turn of the event loop, after whoever chose them has had its answer.
// Only the window's own queued work runs here: a check the test queued before, to run inside the modal
// window, must wait for that window.
inline void Choose(QAction* entry)
{
    entry->trigger();
    for (QObject* owner = entry->parent(); owner; owner = owner->parent())
        if (auto* window = qobject_cast<Form*>(owner)) {
            QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
            return;
        }
}

// Starts the program as main() does and checks what every start must give: the question window shows and
// nothing ended the process. A failed check ends only this helper; callers look at the test's state.
inline void StartAndExpectQuestionWindow(StandInDesktop& desktop)
{
    desktop.ends = 0;
    Startup::StartApplication();
    QVERIFY(isLoaded<frmMain>());
    QVERIFY(form<frmMain>().isVisible());
    QCOMPARE(desktop.ends, 0);
}
