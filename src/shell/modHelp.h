#pragma once
// Web pages, the update reminder and shutdown.
#include "shell/Sites.h"

namespace modHelp
{

// Hands an address to the default browser; never waits and never reports a failure.
void OpenWebPage(const QString& address);

void OpenOnlineHelp();
void OpenHomePage();
void OpenDonatePage();
void OpenFullBrandPage();
void OpenCoBrandPage();
void OpenDownloadPage();
void OpenSoftwaresPage();

} // namespace modHelp
