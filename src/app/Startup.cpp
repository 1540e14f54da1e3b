#include "app/Startup.h"

#include "app/ScreenWatch.h"
#include "app/WindowWatch.h"
#include "reading/modLumenfold.h"
#include "shell/Desktop.h"
#include "shell/Identity.h"
#include "shell/Settings.h"
#include "shell/Steps.h"
#include "shell/UpdateReminder.h"
#include "shell/modHelp.h"
#include "ui/controls/Accessible.h"
#include "ui/forms/frmMain.h"
#include "ui/look/Look.h"

#include <QApplication>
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
    ScreenWatch::Install();
}

void StartApplication()
{
    if (Desktop::PreviousInstance()) {
        Step([] {
            Desktop::MsgBox(QStringLiteral("Application is already running"), Desktop::MsgIcon::Information);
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
        form<frmMain>().OfferInFront(form<frmMain>().lblFullBrand);
        break;
    case 1:
    case 3:
    case 5:
        form<frmMain>().OfferInFront(form<frmMain>().lblCobrand);
        break;
    default:
        break;
    }
}

} // namespace Startup
