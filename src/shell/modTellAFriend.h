#pragma once
// The refer-a-friend submission: checks the five fields and opens the referral page with them.
#include <QString>

namespace modTellAFriend
{

// Set by the farewell window before SubmitReferral.
extern QString strYourName;
extern QString strYourEmail;
extern QString strMessage;
extern QString strFriendName;
extern QString strFriendEmail;
// The address of the last submission that passed the checks.
extern QString strReferralURL;

// What the farewell window's boxes hold until something is typed; a box still holding its own counts
// as empty.
inline const QString YourNamePlaceholder = QStringLiteral("Your Name");
inline const QString YourEmailPlaceholder = QStringLiteral("Your Email Address");
inline const QString MessagePlaceholder = QStringLiteral("Your Message");
inline const QString FriendNamePlaceholder = QStringLiteral("Friend's Name");
inline const QString FriendEmailPlaceholder = QStringLiteral("Friend's Email Address");

// Removes leading and trailing spaces only; tabs and line breaks stay.
QString TrimSpaces(const QString& text);

// The five fields, in the order they are checked.
enum class Field { None, YourName, YourEmail, Message, FriendName, FriendEmail };

// Refuses the first field that is empty or holds its placeholder with a message, changes nothing and
// returns that field; otherwise composes strReferralURL, opens it and returns Field::None.
Field SubmitReferral();

} // namespace modTellAFriend
