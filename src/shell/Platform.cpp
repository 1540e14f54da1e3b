/*
 * Puts the desktop services behind replaceable hooks: MsgBox, OpenUrl, Today, EndProcess and
 * PreviousInstance each call the function held in CurrentHooks, which starts as the real
 * implementations and which ResetHooks restores. The single-instance check takes a lock file in
 * the runtime folder, and realEndProcess unlocks it before ending the process.
 */
#include "shell/Platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>
#include <cstdio>
#include <unistd.h>

namespace Platform
{
namespace
{

MsgAnswer realMsgBox(const QString& text, MsgIcon icon, MsgButtons buttons)
{
    QMessageBox box(icon == MsgIcon::Stop ? QMessageBox::Critical : QMessageBox::Information, AppTitle, text,
                    QMessageBox::NoButton);
    box.setWindowModality(Qt::ApplicationModal);
    // The icon tells information from a stop; a screen reader says which.
    if (auto* picture = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        picture->setAccessibleName(icon == MsgIcon::Stop ? QStringLiteral("Stop")
                                                         : QStringLiteral("Information"));
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    const int answer = box.exec();
    // Any close other than Yes, Esc included, counts as No for a Yes/No box; an OK box always
    // reports OK.
    if (buttons == MsgButtons::YesNo)
        return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    return MsgAnswer::OK;
}

void realOpenUrl(const QString& address)
{
    // The desktop launcher starts the browser detached; its result is of no interest here.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

// The lock this process holds, null until realPreviousInstance takes it; a reference so that the
// caller can store into it.
QLockFile*& instanceLock()
{
    static QLockFile* lock = nullptr;
    return lock;
}

bool realPreviousInstance()
{
    // Once this process holds the lock, a later call answers false, since this process is the
    // holder.
    if (instanceLock())
        return false;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    auto* lock = new QLockFile(folder + QStringLiteral("/lumenfold.lock"));
    // Never stale by age: only a lock whose owner no longer runs is taken over.
    lock->setStaleLockTime(0);
    // A timeout of 0 tries once without waiting; any failure to lock, whatever its cause, reports
    // another copy.
    if (!lock->tryLock(0)) {
        delete lock;
        return true;
    }
    instanceLock() = lock;
    return false;
}

void realEndProcess()
{
    if (QLockFile* lock = instanceLock())
        lock->unlock();
    // _exit skips stdio flushing and static destructors, so open C streams are flushed by hand
    // first.
    std::fflush(nullptr);
    ::_exit(0);
}

Hooks defaults()
{
    return {realMsgBox, realOpenUrl, [] { return QDate::currentDate(); }, realEndProcess,
            realPreviousInstance};
}

} // namespace

Hooks& CurrentHooks()
{
    static Hooks hooks = defaults();
    return hooks;
}

void ResetHooks()
{
    CurrentHooks() = defaults();
}

MsgAnswer MsgBox(const QString& text, MsgIcon icon, MsgButtons buttons)
{
    return CurrentHooks().msgBox(text, icon, buttons);
}

void OpenUrl(const QString& address)
{
    CurrentHooks().openUrl(address);
}

QDate Today()
{
    return CurrentHooks().today();
}

void EndProcess()
{
    CurrentHooks().endProcess();
}

bool PreviousInstance()
{
    return CurrentHooks().previousInstance();
}

} // namespace Platform
