/*
 * Runs the farewell window: it shows a random support message, a check box and a link that open
 * the maker's pages, and a refer-a-friend form whose five boxes show a placeholder text while
 * empty. Form_Load seeds the random source, picks the message, and shows the window on top without
 * taking the focus. Focus events on the boxes pass through eventFilter. That filter clears a
 * placeholder when a box is entered, one event-loop turn later or sooner if a key arrives first,
 * and puts it back when the box is left. cmdSubmit_Click trims the fields, checks both addresses
 * and then calls SubmitReferral. Exit and the close box end the whole program.
 */
#include "ui/forms/frmFarewell.h"

#include "assets/ImageList.h"
#include "reading/modLumenfold.h"
#include "shell/Desktop.h"
#include "shell/Identity.h"
#include "shell/Steps.h"
#include "shell/modHelp.h"
#include "shell/modTellAFriend.h"
#include "ui/controls/Accessible.h"
#include "ui/controls/CommandButton.h"
#include "ui/controls/KeyCodes.h"
#include "ui/controls/KeyPress.h"
#include "ui/controls/Label.h"
#include "ui/controls/LineBox.h"
#include "ui/forms/Texts.h"
#include "ui/look/Look.h"

#include <QFocusEvent>
#include <QTimer>
#include <cmath>
#include <map>

using modTellAFriend::TrimSpaces;

namespace
{

// Stores the placeholder as a dynamic property, because PlaceholderOf later compares the box's
// text against that property.
QLineEdit* MakeBox(const char* name, QWidget* parent, const QString& placeholder)
{
    auto* box = new LineBox(placeholder, parent);
    box->setAcceptDrops(false); // nothing of another program's may bypass the key handling
    box->setObjectName(QString::fromLatin1(name));
    box->setProperty("placeholder", placeholder);
    return box;
}

void StopMessage(const QString& text)
{
    Desktop::MsgBox(text, Desktop::MsgIcon::Stop);
}

} // namespace

// The client area is 741 by 315 with a white background.
frmFarewell::frmFarewell() : Form(741, 315, Qt::white)
{
    setObjectName(QStringLiteral("frmFarewell"));
    setFont(Look::MsSansSerif(8.25));
    QWidget* w = Client();

    Picture1 = new PictureBox("Picture1", w);
    Picture1->setPixmap(Assets::AppIcon(Picture1->devicePixelRatioF()));
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Label1 = MakeLabel("Label1", w, Identity::Title);
    Label2 = MakeLabel("Label2", w, QString());
    Check1 = new QCheckBox(Texts::VisitForumInvitation(), w);
    Check1->setObjectName(QStringLiteral("Check1"));
    // A hand cursor is used because ticking the box opens a page, as a link would.
    Check1->setCursor(LinkCursor(HandCursor::Colour));
    cmdClose = MakeButton("cmdClose", w, QStringLiteral("E&xit"));
    Frame2 = new FrameBox("Frame2", w, FrameBox::Edge::Standard, QStringLiteral("Refer A Friend"));
    txtName = MakeBox("txtName", Frame2, modTellAFriend::YourNamePlaceholder);
    txtEmail = MakeBox("txtEmail", Frame2, modTellAFriend::YourEmailPlaceholder);
    txtFriendName = MakeBox("txtFriendName", Frame2, modTellAFriend::FriendNamePlaceholder);
    txtFriendEmail = MakeBox("txtFriendEmail", Frame2, modTellAFriend::FriendEmailPlaceholder);
    cmdSubmit = MakeButton("cmdSubmit", Frame2, QStringLiteral("Refer A Friend &Now"));
    // Lies below the frame's lower edge: never seen, yet reachable with Tab.
    txtMessage = new TextBox(modTellAFriend::MessagePlaceholder + QStringLiteral("\r\n"), Frame2);
    txtMessage->setAcceptDrops(false);
    txtMessage->viewport()->setAcceptDrops(false);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setProperty("placeholder", modTellAFriend::MessagePlaceholder);
    // With tab-changes-focus on, Tab leaves the box instead of typing a tab character.
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage->setTabChangesFocus(true);
    Frame6 =
        new FrameBox("Frame6", w, FrameBox::Edge::Standard, QStringLiteral("Download Orrisel Softwares"));
    Label3 = MakeLabel("Label3", Frame6, Texts::PromotionText());
    lblGoToHome = new LinkLabel("lblGoToHome", Frame6);
    lblGoToHome->setText(QStringLiteral("Click Here To Visit Orrisel Softwares"));

    using namespace Look;
    const QColor darkBlue(0, 0, 192);
    const QColor yellow(255, 255, 0);
    // clang-format off
    Apply({
        {.control = Picture1,       .at = {24, 8, 36, 36}},
        {.control = Label1,         .at = {72, 16, 227, 29},   .font = MsSansSerif(18),                                                   .fit = Fit::Text},
        {.control = Label2,         .at = {8, 56, 465, 73},    .font = Verdana(9.75, Bold)},
        {.control = Check1,         .at = {2, 136, 479, 37},   .font = Verdana(14.25),               .fore = darkBlue},
        {.control = cmdClose,       .at = {400, 184, 83, 25}},
        {.control = Frame2,         .at = {8, 216, 471, 97},   .font = Verdana(9.75, Bold),          .fore = White,    .back = Navy},
        {.control = Frame6,         .at = {488, 8, 249, 305},  .font = Verdana(9.75, Bold),          .fore = White,    .back = Navy},
        {.control = txtName,        .at = {6, 24, 225, 19},    .font = MsSansSerif(8.25),            .fore = Black,    .back = White,     .border = Border::Flat},
        {.control = txtEmail,       .at = {240, 24, 225, 19},  .font = MsSansSerif(8.25),            .fore = Black,    .back = White,     .border = Border::Flat},
        {.control = txtFriendName,  .at = {6, 48, 225, 19},    .font = MsSansSerif(8.25),            .fore = Black,    .back = White,     .border = Border::Flat},
        {.control = txtFriendEmail, .at = {240, 48, 225, 19},  .font = MsSansSerif(8.25),            .fore = Black,    .back = White,     .border = Border::Flat},
        {.control = cmdSubmit,      .at = {128, 72, 225, 19},  .font = Verdana(8.25, Bold),          .fore = Black,    .back = LightGrey},
        {.control = txtMessage,     .at = {320, 240, 121, 33}, .font = MsSansSerif(8.25),            .fore = Black,    .back = White},
        {.control = Label3,         .at = {8, 24, 233, 257},   .font = Verdana(9),                   .fore = White},
        {.control = lblGoToHome,    .at = {5, 283, 239, 14},   .font = Verdana(9, Bold | Underline), .fore = yellow,                      .fit = Fit::TextWithin},
    });
    // clang-format on

    Picture1->setAccessibleName(Identity::Name);
    // Screen readers hear the check box described as a link to the home page.
    Check1->setAccessibleDescription(LinkDescription(modHelp::HomePage));
    Accessible::HearTicks(Check1);
    lblGoToHome->LeadsTo(modHelp::SoftwaresPage);
    txtName->setAccessibleName(QStringLiteral("Your name"));
    txtEmail->setAccessibleName(QStringLiteral("Your e-mail address"));
    txtFriendName->setAccessibleName(QStringLiteral("Friend's name"));
    txtFriendEmail->setAccessibleName(QStringLiteral("Friend's e-mail address"));
    txtMessage->setAccessibleName(QStringLiteral("Message to your friend"));
    Accessible::SetReadingOrder(w, {Picture1, Label1, Label2, Check1, cmdClose, Frame2, Frame6});
    Accessible::SetReadingOrder(Frame2,
                                {txtName, txtEmail, txtFriendName, txtFriendEmail, cmdSubmit, txtMessage});
    Accessible::SetReadingOrder(Frame6, {Label3, lblGoToHome});
    // The Tab chain runs Close, check box, icon, your name, Submit, your e-mail, friend's e-mail,
    // friend's name, message. Submit comes straight after the first name box, so keep this chain
    // in step with any layout change.
    setTabOrder(cmdClose, Check1);
    setTabOrder(Check1, Picture1);
    setTabOrder(Picture1, txtName);
    setTabOrder(txtName, cmdSubmit);
    setTabOrder(cmdSubmit, txtEmail);
    setTabOrder(txtEmail, txtFriendEmail);
    setTabOrder(txtFriendEmail, txtFriendName);
    setTabOrder(txtFriendName, txtMessage);
    cmdClose->setFocus();
    PutLinksLastInTabOrder(cmdClose);

    connect(cmdClose, &QPushButton::clicked, this, &frmFarewell::cmdClose_Click);
    connect(Check1, &QCheckBox::toggled, this, &frmFarewell::Check1_Click);
    connect(lblGoToHome, &LinkLabel::clicked, this, &frmFarewell::lblGoToHome_Click);
    connect(cmdSubmit, &QPushButton::clicked, this, &frmFarewell::cmdSubmit_Click);
    // Pairs each box with its GotFocus and LostFocus handlers. eventFilter finds the entry by
    // comparing the watched object with box, and gotFocusPending is kept per entry.
    focusHandlers_ = {{
        {txtName, &frmFarewell::txtName_GotFocus, &frmFarewell::txtName_LostFocus},
        {txtEmail, &frmFarewell::txtEmail_GotFocus, &frmFarewell::txtEmail_LostFocus},
        {txtMessage, &frmFarewell::txtMessage_GotFocus, &frmFarewell::txtMessage_LostFocus},
        {txtFriendName, &frmFarewell::txtFriendName_GotFocus, &frmFarewell::txtFriendName_LostFocus},
        {txtFriendEmail, &frmFarewell::txtFriendEmail_GotFocus, &frmFarewell::txtFriendEmail_LostFocus},
    }};
    // The filter is installed only on these five boxes, so eventFilter sees focus and key events
    // from no other control.
    for (const FocusHandlers& handlers : focusHandlers_)
        handlers.box->installEventFilter(this);
    // Only the two e-mail boxes get a key handler, and it refuses spaces.
    KeyPress::Connect(txtName);
    KeyPress::Connect(txtEmail, this, &frmFarewell::txtEmail_KeyPress);
    KeyPress::Connect(txtMessage);
    KeyPress::Connect(txtFriendName);
    KeyPress::Connect(txtFriendEmail, this, &frmFarewell::txtFriendEmail_KeyPress);
}

void frmFarewell::Form_Load()
{
    // The random source is seeded in an earlier step than the one that draws from it.
    Step(modLumenfold::SeedFromClock);
    Step([this] {
        // If NextRandom gives a value in [0, 1), k runs from 0 to 3; for example 0.73 times 4 is
        // 2.92, floored to 2, the third message.
        const int k = static_cast<int>(std::floor(modLumenfold::NextRandom() * 4.0f));
        Label2->setText(Texts::SupportMessages().at(static_cast<std::size_t>(k)));
        // Said when the window comes, as the reading window says its reading.
        setAccessibleDescription(Label2->text());
    });
    // Above all other windows from now on, and shown without taking the focus from anyone.
    Step([this] {
        // Changing a window flag on a shown widget hides it, so Show is called after the flag is
        // set.
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        setAttribute(Qt::WA_ShowWithoutActivating, true);
        Show();
        // The no-activation attribute is cleared again, so later activations behave normally.
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    });
}

void frmFarewell::Form_Unload()
{
    // Closing this window ends the whole program, the same as Exit.
    modHelp::UnloadAllAndEnd();
}

void frmFarewell::cmdClose_Click()
{
    modHelp::UnloadAllAndEnd();
}

void frmFarewell::Check1_Click()
{
    // Clearing the tick below emits toggled again, and this early return stops that second call
    // from reopening the page.
    if (!Check1->isChecked())
        return;
    // Cleared on the next turn of the event loop: Qt tells screen readers of the tick only after this
    // handler, which would then tell them of a box already clear.
    QTimer::singleShot(0, Check1, [box = Check1] { box->setChecked(false); });
    Step(modHelp::OpenHomePage);
}

void frmFarewell::lblGoToHome_Click()
{
    Step(modHelp::OpenSoftwaresPage);
}

void frmFarewell::cmdSubmit_Click()
{
    using namespace modTellAFriend;
    // All five fields are trimmed into the modTellAFriend strings before any check runs.
    strYourName = TrimSpaces(txtName->text());
    strYourEmail = TrimSpaces(txtEmail->text());
    strMessage = TrimSpaces(TextOf(txtMessage));
    strFriendName = TrimSpaces(txtFriendName->text());
    strFriendEmail = TrimSpaces(txtFriendEmail->text());
    // Compared exactly after trimming, so addresses that differ only in letter case count as
    // distinct.
    if (strFriendEmail == strYourEmail) {
        Refuse(txtFriendEmail, QStringLiteral("Please Enter Distinct Email Addresses"));
        return;
    }
    const QLatin1Char at('@'), dot('.');
    if (!strYourEmail.contains(at) || !strFriendEmail.contains(at)) {
        Refuse(strYourEmail.contains(at) ? txtFriendEmail : txtEmail,
               QStringLiteral("Please Enter Proper Email Address"));
        return;
    }
    // Same rule for a dot: present anywhere counts, and your own box is blamed first.
    if (!strYourEmail.contains(dot) || !strFriendEmail.contains(dot)) {
        Refuse(strYourEmail.contains(dot) ? txtFriendEmail : txtEmail,
               QStringLiteral("Please Enter Proper Email Address"));
        return;
    }
    // Maps each field SubmitReferral can refuse to its box, so the focus can go to the right box.
    const std::map<Field, QWidget*> boxes{{Field::YourName, txtName},
                                          {Field::YourEmail, txtEmail},
                                          {Field::Message, txtMessage},
                                          {Field::FriendName, txtFriendName},
                                          {Field::FriendEmail, txtFriendEmail}};
    const Field refused = SubmitReferral();
    if (refused != Field::None) {
        // When a field is refused, the window shows nothing itself here; the only visible result
        // is the focus move.
        boxes.at(refused)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Nothing on the window shows that the page opened: a screen reader is told in words.
    Accessible::Notify(this, QStringLiteral("Referral opened in your web browser."));
}

// The message comes first, so the focus moves only after the modal box has closed.
void frmFarewell::Refuse(QWidget* box, const QString& message)
{
    StopMessage(message);
    box->setFocus(Qt::OtherFocusReason);
}

// Reads the property that MakeBox or the constructor set, and returns an empty string if it was
// never set.
QString frmFarewell::PlaceholderOf(QWidget* box)
{
    return box->property("placeholder").toString();
}

QString frmFarewell::TextOf(QWidget* box)
{
    // Any box that is not a line edit is treated as a QPlainTextEdit; a box of another kind must
    // not be passed here.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    // A multi-line box holds its line breaks as carriage return and line feed, as it was given them.
    return static_cast<QPlainTextEdit*>(box)->toPlainText().replace(QLatin1Char('\n'),
                                                                    QStringLiteral("\r\n"));
}

void frmFarewell::SetTextOf(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else
        static_cast<QPlainTextEdit*>(box)->setPlainText(text);
}

void frmFarewell::ClearPlaceholder(QWidget* box)
{
    // Cleared only when the trimmed text equals the placeholder exactly, so any typed text stays.
    if (TrimSpaces(TextOf(box)) == PlaceholderOf(box))
        SetTextOf(box, QString());
}

void frmFarewell::RestorePlaceholder(QWidget* box)
{
    // Text of spaces only counts as empty and gets the placeholder back.
    if (TrimSpaces(TextOf(box)).isEmpty())
        SetTextOf(box, PlaceholderOf(box));
}

// These ten handlers are the entries in focusHandlers_ and are called only through eventFilter and
// RunGotFocus.
void frmFarewell::txtName_GotFocus()
{
    ClearPlaceholder(txtName);
}
void frmFarewell::txtEmail_GotFocus()
{
    ClearPlaceholder(txtEmail);
}
void frmFarewell::txtMessage_GotFocus()
{
    ClearPlaceholder(txtMessage);
}
void frmFarewell::txtFriendName_GotFocus()
{
    ClearPlaceholder(txtFriendName);
}
void frmFarewell::txtFriendEmail_GotFocus()
{
    ClearPlaceholder(txtFriendEmail);
}

void frmFarewell::txtName_LostFocus()
{
    RestorePlaceholder(txtName);
}
void frmFarewell::txtEmail_LostFocus()
{
    RestorePlaceholder(txtEmail);
}
void frmFarewell::txtMessage_LostFocus()
{
    RestorePlaceholder(txtMessage);
}
void frmFarewell::txtFriendName_LostFocus()
{
    RestorePlaceholder(txtFriendName);
}
void frmFarewell::txtFriendEmail_LostFocus()
{
    RestorePlaceholder(txtFriendEmail);
}

void frmFarewell::RefuseSpace(QWidget* box, int& KeyAscii)
{
    // Any other key passes through unchanged.
    if (KeyAscii != KeyCodes::Space)
        return;
    StopMessage(QStringLiteral("Email Address Cannot Contain Space"));
    // A KeyAscii of zero cancels the key, so the space is never typed.
    KeyAscii = 0;
    // The focus is put back on the box after the message box has taken it.
    box->setFocus();
}

void frmFarewell::txtEmail_KeyPress(int& KeyAscii)
{
    RefuseSpace(txtEmail, KeyAscii);
}

void frmFarewell::txtFriendEmail_KeyPress(int& KeyAscii)
{
    RefuseSpace(txtFriendEmail, KeyAscii);
}

bool frmFarewell::eventFilter(QObject* watched, QEvent* event)
{
    // Each box appears once in the table, so at most one entry matches the watched object.
    for (FocusHandlers& handlers : focusHandlers_) {
        if (handlers.box != watched)
            continue;
        switch (event->type()) {
        case QEvent::FocusIn: {
            // Switching windows (a message box, another program) is not a move between the boxes; the
            // keyboard coming back to another control than the one it left is (a click into a box of
            // the inactive window, which some window managers hand over only as the window's
            // activation).
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A return of the keyboard to the widget that had the focus when the window went
            // inactive, or a return after a popup, does not count as entering the box.
            const bool back = (reason == Qt::ActiveWindowFocusReason && watched == focusWhenInactive_) ||
                              reason == Qt::PopupFocusReason;
            // A second FocusIn that arrives before the deferred run does not queue another run.
            if (back || handlers.gotFocusPending)
                break;
            // GotFocus runs after Qt has told screen readers of the focus, on the next turn of the
            // event loop: a box that changes its text before that notice is passed over in silence.
            // A key or input-method text that comes sooner runs it first.
            handlers.gotFocusPending = true;
            // The entry is looked up by box when the timer fires, not held by reference. The timer
            // is tied to the box and is dropped if the box is destroyed.
            QTimer::singleShot(0, handlers.box, [this, box = handlers.box] {
                for (FocusHandlers& pending : focusHandlers_)
                    if (pending.box == box)
                        RunGotFocus(pending);
            });
            break;
        }
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Leaving for another window or a popup keeps the box as it is, so no placeholder
            // comes back mid-edit.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                break;
            // Left before its GotFocus ran: the placeholder it would have cleared stays as it is.
            handlers.gotFocusPending = false;
            (this->*handlers.lostFocus)();
            break;
        }
        // Runs any pending GotFocus before the key takes effect. Without this, a character typed
        // at once would be added to the placeholder text instead of replacing it.
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
            RunGotFocus(handlers);
            break;
        default:
            break;
        }
    }
    // The filter never consumes an event; every event also goes on to the base class.
    return Form::eventFilter(watched, event);
}

void frmFarewell::RunGotFocus(FocusHandlers& handlers)
{
    // Runs at most once for each FocusIn. Whichever comes first, the timer or a key, clears the
    // flag, and the other then does nothing.
    if (!handlers.gotFocusPending)
        return;
    handlers.gotFocusPending = false;
    // If the focus has already moved on, the placeholder is left alone.
    if (handlers.box->hasFocus())
        (this->*handlers.gotFocus)();
}

void frmFarewell::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        // Remembers the focused control when the window goes inactive, which eventFilter uses to
        // tell a return from a real move into a box.
        focusWhenInactive_ = focusWidget();
        // The support message is said once, when the window comes; a screen reader would say it
        // again each time the window is active again (after every message box).
        setAccessibleDescription(QString());
    }
    // The event is always passed on to the base class after this bookkeeping.
    Form::changeEvent(event);
}
