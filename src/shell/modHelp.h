#pragma once
// The maker's web pages, each opened in the default browser (modHelp.cpp), and the shutdown
// (Shutdown.cpp). The namespace modHelp also holds the settings store (Settings.h) and the update reminder
// (UpdateReminder.h) beside this file.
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

// Unloads every loaded window, hidden ones too, each running its own unload handling, then writes the
// setting and ends the process at once. A request made again from inside an unload handling ends the
// process there.
void UnloadAllAndEnd();
// How the loaded windows are unloaded, in the order they were loaded: the windows' own layer hands this
// over as its first window loads.
void SetWindowUnloader(void (*unloadAll)());

} // namespace modHelp
