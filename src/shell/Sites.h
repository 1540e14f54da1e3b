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

} // namespace modHelp
