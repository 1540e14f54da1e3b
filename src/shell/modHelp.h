#pragma once
// The maker's web pages, each opened in the default browser. The rest of modHelp: the update reminder
// (UpdateReminder.h), the settings store (Settings.h) and shutdown (Shutdown.h); the pages are
// implemented in WebPages.cpp.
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
