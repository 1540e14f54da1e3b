#pragma once
// The maker's three web sites. Every page the program opens is one of these plus a path.
#include <QString>

namespace modHelp
{

// The maker's main site: its home page, its discussion forum and its family of programs.
inline const QString MainSiteHost = QStringLiteral("www.orrisel.example");
inline const QString MainSite = QStringLiteral("https://") + MainSiteHost;
// The site of the maker's help and offer pages.
inline const QString HelpSite = QStringLiteral("https://help.orrisel.example");
// The product's own site: online help and downloads.
inline const QString ProductSite = QStringLiteral("https://www.zklumenfold.example");

// The fixed pages the program opens.
inline const QString OnlineHelpPage = ProductSite + QStringLiteral("/zk-free-lumenfold-help.html");
inline const QString HomePage = MainSite;
inline const QString DonatePage = HelpSite + QStringLiteral("/donate.html");
inline const QString FullBrandPage = HelpSite + QStringLiteral("/fully-branded.html");
inline const QString CoBrandPage = HelpSite + QStringLiteral("/co-brand.html");
inline const QString DownloadPage = ProductSite + QStringLiteral("/download-zk-free-lumenfold.html");
inline const QString SoftwaresPage = MainSite + QStringLiteral("/orriselsoftwares");

} // namespace modHelp
