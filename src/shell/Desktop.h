#pragma once
// The few things the program needs from the desktop: message boxes, the default browser, today's date,
// ending the process. Tests replace the hooks; nothing else in the program calls Qt's static message boxes,
// QDesktopServices or the exit functions.
#include <QDate>
#include <QString>
#include <functional>

namespace Desktop
{

enum class MsgIcon { Information, Stop };
enum class MsgButtons { OK, YesNo };
enum class MsgAnswer { OK, Yes, No };

// A modal message box with the application title as caption. For Yes/No, Yes is the default button.
MsgAnswer MsgBox(const QString& text, MsgIcon icon, MsgButtons buttons = MsgButtons::OK);
// Hands an address to the desktop's default browser; never waits, never reports.
void OpenUrl(const QString& address);
QDate Today();
// Ends the process at once with status 0 (the real hook does not return).
void EndProcess();
// True when another copy of the program already runs for this user. The first call takes the lock,
// which this process then holds until it ends.
[[nodiscard]] bool PreviousInstance();

struct Hooks {
    std::function<MsgAnswer(const QString&, MsgIcon, MsgButtons)> msgBox;
    std::function<void(const QString&)> openUrl;
    std::function<QDate()> today;
    std::function<void()> endProcess;
    std::function<bool()> previousInstance;
};
// The hooks in force; tests assign their own and call ResetHooks() afterwards.
Hooks& CurrentHooks();
void ResetHooks();

} // namespace Desktop
