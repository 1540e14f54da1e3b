#pragma once
// Stands in for the desktop behind the Desktop seam: records message boxes, opened addresses and process
// ends, answers questions from a queue, gives a fixed date and no other running copy. On its way out it
// unloads every window and puts the program's own hooks back.
#include "support/FixedRandom.h"
#include "support/Forms.h"
#include "support/MessageBoxes.h"

#include "reading/modLumenfold.h"
#include "shell/Desktop.h"
#include "ui/forms/Form.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

class StandInDesktop : public MessageBoxes
{
public:
    StandInDesktop()
    {
        auto& hooks = Desktop::CurrentHooks();
        hooks.msgBox = [this](const QString& text, Desktop::MsgIcon icon, Desktop::MsgButtons buttons) {
            return Answer(text, icon, buttons);
        };
        hooks.openUrl = [this](const QString& address) {
            urls << address;
            if (onUrl)
                onUrl();
        };
        hooks.today = [this] { return today; };
        hooks.endProcess = [this] { ++ends; };
        hooks.previousInstance = [this] { return anotherCopyRuns; };
    }
    ~StandInDesktop()
    {
        CloseAllWindows();
        Desktop::ResetHooks();
        ClearFixedRandom();
    }
    StandInDesktop(const StandInDesktop&) = delete;
    StandInDesktop& operator=(const StandInDesktop&) = delete;

    // Gives one job back to the program's own hook (real message boxes, the real lock); every other
    // stays stood in for, so nothing really ends the process or opens a browser.
    template <class Hook> static void UseReal(Hook Desktop::Hooks::*hook)
    {
        Desktop::Hooks standIns = Desktop::CurrentHooks();
        Desktop::ResetHooks();
        standIns.*hook = Desktop::CurrentHooks().*hook;
        Desktop::CurrentHooks() = standIns;
    }

    // Unloads whatever is loaded, letting each window run its own unload handling, and deletes them.
    static void CloseAllWindows()
    {
        for (int round = 0; round < 5 && !LoadedForms().empty(); ++round)
            for (Form* window : LoadedForms())
                window->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList urls;
    // Runs as each address is opened, after it is recorded.
    std::function<void()> onUrl;
    QDate today = QDate(2026, 12, 12);
    int ends = 0;
    bool anotherCopyRuns = false;
};
