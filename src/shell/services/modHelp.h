#pragma once
// The maker's web pages, each opened in the default browser (modHelp.cpp). The namespace modHelp also
// holds the settings store (Settings.h) and the update reminder (UpdateReminder.h) beside this file, and
// the shutdown, which walks the windows, in ui/Shutdown.h.
#include "shell/services/Sites.h"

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
