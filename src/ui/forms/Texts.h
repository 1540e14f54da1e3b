#pragma once
// The program's own wording that names the maker's site (invitations, support messages, promotion).
#include <QString>
#include <array>

namespace Texts
{

// Forum link of the question and reading windows: two lines at 331 px in bold 8.25 pt.
QString ForumInvitation();
// About window: the home-page invitation (one line, spells out the site's address) and the rights sentence.
QString HomePageInvitation();
QString RightsSentence();
// Farewell window: the four support messages (227, 211, 160 and 196 characters).
std::array<QString, 4> SupportMessages();
// Farewell window: the two promotional paragraphs of the side panel, the second pushed onto a new line.
QString PromotionText();
// Farewell window: the check box that invites to the forum site now.
QString VisitForumInvitation();
// Question and reading windows: the co-branding offer (a caption: "&&" shows one "&").
QString CoBrandCaption();

} // namespace Texts
