#pragma once
// Opens a modal window from a menu entry and looks at it from inside its own loop.
#include "support/WindowTestSupport.h"
#include "ui/forms/Form.h"

#include <QAction>
#include <QTimer>
#include <QtTest>
#include <functional>

// What the modal window's opening looked like from inside its loop.
struct ModalSeen {
    bool opened = false;    // it was up while the entry's work ran
    bool active = false;    // it became the active window by itself
    bool stillOpen = false; // `inside` left it open, so it was unloaded afterwards
};

// Chooses `entry`, whose work opens the modal window `Window`, and runs `inside` on it once it is up (made
// active if it did not become so by itself). Returns once the window has closed: if `inside` leaves it
// open, it is unloaded so the test cannot hang.
template <class Window> ModalSeen WithModal(QAction* entry, const std::function<void(Window&)>& inside)
{
    ModalSeen seen;
    // A timer of this call's own: if the window never opens, nothing is left to fire in a later test.
    QTimer inLoop;
    inLoop.setSingleShot(true);
    QObject::connect(&inLoop, &QTimer::timeout, [&] {
        if (!isLoaded<Window>())
            return;
        seen.opened = true;
        Window& window = form<Window>();
        seen.active = QTest::qWaitForWindowActive(&window);
        if (!seen.active) {
            window.activateWindow();
            ExpectActive(window);
        }
        inside(window);
        seen.stillOpen = isLoaded<Window>();
        if (seen.stillOpen)
            QTimer::singleShot(0, [] { unload<Window>(); });
    });
    inLoop.start(0);
    Choose(entry);
    return seen;
}
