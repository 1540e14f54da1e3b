#pragma once
// Stands in for the desktop in window tests: records message boxes, opened addresses and process ends,
// answers questions from a queue, and unloads every window between tests.
#include "FixedRandom.h"
#include "reading/modLumenfold.h"
#include "shell/Startup.h"
#include "shell/services/Platform.h"
#include "ui/Form.h"
#include "ui/frmMain.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtTest>
#include <deque>

// Shows a window (if need be) and makes it the active one, as a click on it would.
template <class T> T& ShownActive()
{
    T& window = form<T>();
    window.Show();
    window.activateWindow();
    [[maybe_unused]] bool active = QTest::qWaitForWindowActive(&window);
    return window;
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

struct Message {
    QString text;
    Platform::MsgIcon icon;
    Platform::MsgButtons buttons;
};

class Desktop
{
public:
    Desktop()
    {
        auto& hooks = Platform::CurrentHooks();
        hooks.msgBox = [this](const QString& text, Platform::MsgIcon icon, Platform::MsgButtons buttons) {
            messages.push_back({text, icon, buttons});
            if (onMessage)
                onMessage();
            if (answers.empty())
                return buttons == Platform::MsgButtons::YesNo ? Platform::MsgAnswer::No
                                                              : Platform::MsgAnswer::OK;
            const Platform::MsgAnswer a = answers.front();
            answers.pop_front();
            return a;
        };
        hooks.openUrl = [this](const QString& address) { urls << address; };
        hooks.today = [this] { return today; };
        hooks.endProcess = [this] { ++ends; };
        hooks.previousInstance = [this] { return anotherCopyRuns; };
    }
    ~Desktop()
    {
        CloseAllWindows();
        Platform::ResetHooks();
        ClearFixedRandom();
    }

    // Unloads whatever is loaded, letting each window run its own unload handling, and deletes them.
    static void CloseAllWindows()
    {
        for (int round = 0; round < 5 && !Form::Loaded().empty(); ++round)
            for (Form* window : Form::Loaded())
                window->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const Message& m : messages)
            texts << m.text;
        return texts;
    }

    std::vector<Message> messages;
    std::deque<Platform::MsgAnswer> answers;
    std::function<void()> onMessage;
    QStringList urls;
    QDate today = QDate(2026, 12, 12);
    int ends = 0;
    bool anotherCopyRuns = false;
};

// Starts the program as main() does and checks what every start must give: the question window shows and
// nothing ended the process. A failed check ends only this helper; callers look at the test's state.
inline void StartAndExpectQuestionWindow(Desktop& desktop)
{
    desktop.ends = 0;
    Startup::StartApplication();
    QVERIFY(isLoaded<frmMain>());
    QVERIFY(form<frmMain>().isVisible());
    QCOMPARE(desktop.ends, 0);
}
