/*
 * Opens the maker's fixed web pages through Platform::OpenUrl, each built from a site constant and
 * a path; OpenWebPage first replaces every character beyond Latin-1 with a question mark.
 */
#include "shell/Platform.h"
#include "shell/modHelp.h"

namespace modHelp
{

void OpenWebPage(const QString& address)
{
    // The address goes out in the single-byte code page: a character it cannot hold becomes "?".
    QString converted = address;
    // Works per UTF-16 unit, so a character outside the basic plane becomes two question marks.
    for (QChar& c : converted)
        if (c.unicode() > 0xFF)
            c = QLatin1Char('?');
    Platform::OpenUrl(converted);
}

void OpenOnlineHelp()
{
    OpenWebPage(ProductSite + QStringLiteral("/zk-free-lumenfold-help.html"));
}
void OpenHomePage()
{
    OpenWebPage(MainSite);
}
void OpenDonatePage()
{
    OpenWebPage(HelpSite + QStringLiteral("/donate.html"));
}
void OpenFullBrandPage()
{
    OpenWebPage(HelpSite + QStringLiteral("/fully-branded.html"));
}
void OpenCoBrandPage()
{
    OpenWebPage(HelpSite + QStringLiteral("/co-brand.html"));
}
void OpenDownloadPage()
{
    OpenWebPage(ProductSite + QStringLiteral("/download-zk-free-lumenfold.html"));
}
void OpenSoftwaresPage()
{
    OpenWebPage(MainSite + QStringLiteral("/orriselsoftwares"));
}

} // namespace modHelp
