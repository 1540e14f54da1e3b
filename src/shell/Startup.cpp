#include "shell/Startup.h"

#include "reading/modLumenfold.h"
#include "shell/WindowWatch.h"
#include "shell/services/Identity.h"
#include "shell/services/Platform.h"
#include "shell/services/Settings.h"
#include "shell/services/Steps.h"
#include "shell/services/UpdateReminder.h"
#include "ui/Accessible.h"
#include "ui/Look.h"
#include "ui/Shutdown.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QPixmapCache>

#include <cmath>

namespace Startup
{

short intCoBrandRandomNumber = 0;

void PrepareApplication()
{
    Identity::Announce();
    QApplication::setQuitOnLastWindowClosed(false);
    Look::InstallFontFallbacks();
    Accessible::Install();
    // The style caches each button drawing per palette, and every reading window brings new palettes:
    // with the cache on, memory would climb with every reading. The pictures are held by their sets.
    QPixmapCache::setCacheLimit(0);
    WindowWatch::Install();
}

void IgnoreRelativeBaseFolders()
{
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                             "XDG_RUNTIME_DIR"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty() && !QDir::isAbsolutePath(value))
            qunsetenv(name);
    }
}

bool PreferX11(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-platform" || arg == "--platform" || arg.startsWith("-platform=") ||
            arg.startsWith("--platform="))
            return false;
    }
    const bool wayland =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !wayland || qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    // Wayland next: a DISPLAY left over from another session (after ssh or su) may name no X server, or
    // one that refuses this program, and Qt then goes on to the next platform of the list.
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    return true;
}

void ForgetPlatformChoice()
{
    qunsetenv("QT_QPA_PLATFORM");
}

void StartApplication()
{
    if (Platform::PreviousInstance()) {
        Step([] {
            Platform::MsgBox(QStringLiteral("Application is already running"),
                             Platform::MsgIcon::Information);
        });
        modHelp::UnloadAllAndEnd();
        return;
    }
    Step(modHelp::ClearLeftoverLock);
    Step(modLumenfold::SeedFromClock);
    Step(modHelp::CheckUpdateReminder);
    Step([] { form<frmMain>().Show(); });
    Step(CoBrand_Randomize);
}

void CoBrand_Randomize()
{
    // Nearest integer, a tie going to the even one (the default rounding mode). Double precision, so
    // that an r just below 1/12 stays below the 1.5 tie.
    const double r = modLumenfold::NextRandom();
    intCoBrandRandomNumber = static_cast<short>(std::nearbyint(6.0 * r + 1.0));
    switch (intCoBrandRandomNumber) {
    case 2:
    case 4:
    case 6:
        form<frmMain>().lblFullBrand->raise();
        break;
    case 1:
    case 3:
    case 5:
        form<frmMain>().lblCobrand->raise();
        break;
    default:
        break;
    }
}

} // namespace Startup
