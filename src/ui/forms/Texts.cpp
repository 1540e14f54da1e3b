/*
 * Builds the program's sentences that name the maker's site by joining fixed wording with
 * modHelp::MainSiteHost each time a function is called. The functions keep no state and depend on
 * nothing but that host string, so callers may use them in any order and as often as they like.
 * The About window, the farewell window and the question and reading windows each take their texts
 * from here.
 */
#include "ui/forms/Texts.h"

#include "shell/Sites.h"

// Each text names the maker's main site through modHelp::MainSiteHost, so the site's address lives in one
// place. Lengths and wording are chosen to fit the labels that show them (see Texts.h).
namespace Texts
{

// Returns "Click here to visit ", then the host, then the rest of the sentence, which starts with
// a comma.
QString ForumInvitation()
{
    return QStringLiteral("Click here to visit ") + modHelp::MainSiteHost +
           QStringLiteral(", the most popular discussion forum online!");
}

QString HomePageInvitation()
{
    return QStringLiteral("Visit the Orrisel home page: ") + modHelp::MainSiteHost;
}

QString RightsSentence()
{
    return QStringLiteral("All rights reserved by ") + modHelp::MainSiteHost + QStringLiteral(".");
}

// Returns four alternative messages in a fixed order. The farewell window shows one of them,
// chosen by a random index from 0 to 3, so adding or removing a message means changing that index
// range too.
std::array<QString, 4> SupportMessages()
{
    // Bound once so that each of the four messages below uses the same host value.
    const QString& site = modHelp::MainSiteHost;
    return {
        QStringLiteral(
            "Orrisel Softwares programs, this one included, can only be created and maintained with "
            "your support. The best way to support us is to visit ") +
            site + QStringLiteral(" regularly and to take part in its discussions and other activities."),
        QStringLiteral("Please visit ") + site +
            QStringLiteral(" regularly and show your support by taking part in its discussions and debates. "
                           "Without frequent visits from people like you, these programs could not be "
                           "supported and maintained."),
        site + QStringLiteral(
                   " is a free online discussion forum about tarot, crystals and divination. Visiting "
                   "it regularly helps us to develop and maintain this program."),
        site +
            QStringLiteral(" needs your help and support. When you visit it regularly and take part in its "
                           "discussions and activities, you help us maintain and develop many more Orrisel "
                           "Softwares programs."),
    };
}

// Holds no site name and is the one text here that does not depend on the host.
QString PromotionText()
{
    // The line break starts the second paragraph on a line of its own in the word-wrapped panel.
    return QStringLiteral(
        "If you enjoyed ZK Lumenfold, you will love the other programs from Orrisel Softwares. We create "
        "easy-to-use software on astrology, psychic readings, tarot, numerology and the occult, and each "
        "title "
        "is made with the same care and attention as the one you have just used.\n"
        "All our programs are simple, fun and informative, whether you are a beginner or an old hand at the "
        "mystic arts, and each one is ready to use in moments. Try them for yourself today, and share them "
        "with your friends and family so that they can discover their own path too.");
}

// The runs of two and four spaces are part of the wording as shown and are kept as written.
QString CoBrandCaption()
{
    return QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your site. "
                          "Put your site's name &&  link here. See \"Help\" for details.    Click Here for "
                          "more info on co-branding.");
}

// Shown as the farewell window's check box caption; ticking that box opens the home page.
QString VisitForumInvitation()
{
    return QStringLiteral("Visit our forum at ") + modHelp::MainSiteHost + QStringLiteral(" now");
}

} // namespace Texts
