/*
 * Holds the refer-a-friend fields that the farewell window fills in. It checks them in a fixed
 * order and, once all of them pass, builds the referral address and opens it.
 */
#include "shell/modTellAFriend.h"

#include "shell/Desktop.h"
#include "shell/modHelp.h"

#include <QUrl>

namespace modTellAFriend
{

QString strYourName;
QString strYourEmail;
QString strMessage;
QString strFriendName;
QString strFriendEmail;
QString strReferralURL;

// Example: "  Ann " gives first 2 and last 5, so the result is "Ann". An all-space text meets
// first and last at one index and gives an empty string.
QString TrimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

namespace
{

// Every value is percent-encoded as UTF-8, so "&", "=", "#", "+" or a line break inside it cannot cut or
// shift the parameters, and letters outside the code page survive the hand-over to the browser.
QString Encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

Field SubmitReferral()
{
    // The members are references to the namespace strings, so each check sees the value held at
    // the time of the call.
    struct Check {
        const QString& value;
        const QString& placeholder;
        const char* message;
        Field field;
    };
    const Check checks[] = {
        {strYourName, YourNamePlaceholder, "Please Enter Your Name", Field::YourName},
        {strYourEmail, YourEmailPlaceholder, "Please Enter Your Email", Field::YourEmail},
        {strMessage, MessagePlaceholder, "Please Enter Your Message", Field::Message},
        {strFriendName, FriendNamePlaceholder, "Please Enter Your Friend's Name", Field::FriendName},
        {strFriendEmail, FriendEmailPlaceholder, "Please Enter Your Friend's Email", Field::FriendEmail},
    };
    // The first failing field ends the loop, so only its message is shown and strReferralURL keeps
    // its earlier value.
    for (const Check& check : checks) {
        const QString trimmed = TrimSpaces(check.value);
        // The trimmed text is compared, so a placeholder with spaces around it also counts as
        // empty. The comparison is case-sensitive.
        if (trimmed.isEmpty() || trimmed == check.placeholder) {
            Desktop::MsgBox(QString::fromLatin1(check.message), Desktop::MsgIcon::Stop,
                            Desktop::MsgButtons::OK);
            return check.field;
        }
    }

    // The untrimmed values are encoded, so surrounding spaces reach the page as %20. taf6 carries
    // the product site address without encoding.
    strReferralURL =
        modHelp::MainSite + QStringLiteral("/zkor-refer-a-friend.php") + QStringLiteral("?taf1=") +
        Encoded(strYourName) + QStringLiteral("&taf2=") + Encoded(strYourEmail) + QStringLiteral("&taf3=") +
        Encoded(strMessage) + QStringLiteral("&taf4=") + Encoded(strFriendName) + QStringLiteral("&taf5=") +
        Encoded(strFriendEmail) + QStringLiteral("&taf6=") + modHelp::ProductSite + QStringLiteral("/");
    modHelp::OpenWebPage(strReferralURL);
    return Field::None;
}

} // namespace modTellAFriend
