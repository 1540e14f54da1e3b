#include "shell/modHelp.h"
#include "shell/Desktop.h"

namespace modHelp
{

void OpenWebPage(const QString& address)
{
    // The address goes out in the single-byte code page: a character it cannot hold becomes "?".
    QString converted = address;
    for (QChar& c : converted)
        if (c.unicode() > 0xFF)
            c = QLatin1Char('?');
    Desktop::OpenUrl(converted);
}

void OpenOnlineHelp()
{
    OpenWebPage(OnlineHelpPage);
}
void OpenHomePage()
{
    OpenWebPage(HomePage);
}
void OpenDonatePage()
{
    OpenWebPage(DonatePage);
}
void OpenFullBrandPage()
{
    OpenWebPage(FullBrandPage);
}
void OpenCoBrandPage()
{
    OpenWebPage(CoBrandPage);
}
void OpenDownloadPage()
{
    OpenWebPage(DownloadPage);
}
void OpenSoftwaresPage()
{
    OpenWebPage(SoftwaresPage);
}

} // namespace modHelp
