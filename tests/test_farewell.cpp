// The farewell window: its load step, layout and focus, the placeholder and e-mail rules, the
// refer-a-friend press, its links, and the two ways out.
#include "reading/modLumenfold.h"
#include "shell/Identity.h"
#include "shell/Sites.h"
#include "shell/modTellAFriend.h"
#include "support/TestEnvironment.h"
#include "support/WindowTestSupport.h"
#include "ui/forms/Texts.h"
#include "ui/forms/frmFarewell.h"
#include "ui/forms/frmMain.h"
#include "ui/look/Look.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QUrlQuery>

namespace
{

frmFarewell& ShownFarewell()
{
    return ShownActive<frmFarewell>();
}

// findChild returns nullptr when no QLineEdit child has that object name. The box names in the
// data tables must therefore match the form's object names exactly.
QLineEdit* Box(frmFarewell& f, const QString& name)
{
    return f.findChild<QLineEdit*>(name);
}

} // namespace

// A fresh StandInDesktop is created per test. It records message boxes, opened URLs and ends,
// which the tests read back.
class FarewellTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<StandInDesktop> desktop;

private slots:
    void init() { desktop = std::make_unique<StandInDesktop>(); }
    void cleanup() { desktop.reset(); }

    // The rows fit four equal bands of [0, 1). 0.2499 × 4 = 0.9996 gives message 0; 0.5 × 4 = 2
    // gives message 2; the largest float below one gives 3.
    void loadPicksTheSupportMessage_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("k");
        QTest::newRow("0") << 0.0f << 0;
        QTest::newRow("just below 1/4") << 0.2499f << 0;
        QTest::newRow("1/2") << 0.5f << 2;
        QTest::newRow("largest") << std::nextafter(1.0f, 0.0f) << 3;
    }
    void loadPicksTheSupportMessage()
    {
        QFETCH(float, r);
        QFETCH(int, k);
        // r is fixed before form<frmFarewell>() so that the load step running inside that call
        // draws it.
        FixNextRandom({r});
        frmFarewell& farewell = form<frmFarewell>();
        QCOMPARE(farewell.Label2->text(), Texts::SupportMessages().at(static_cast<std::size_t>(k)));
        // The load step leaves it above all other windows, and visible.
        QVERIFY(farewell.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(farewell.isVisible());
        // Without WA_ShowWithoutActivating, any later Show also activates the window.
        QVERIFY(!farewell.testAttribute(Qt::WA_ShowWithoutActivating)); // later shows activate it
    }

    void hiddenLoadThenShowKeepsItsMessage()
    {
        // 0.3 lies in the second band, so message 1 is chosen.
        FixNextRandom({0.3f});      // message 1
        form<frmFarewell>().Hide(); // as the first reading does
        QVERIFY(!form<frmFarewell>().isVisible());
        // 0.9 would pick message 3 if Show loaded the form again. Message 1 surviving shows the
        // load step ran only once.
        FixNextRandom({0.9f});
        form<frmFarewell>().Show();
        QVERIFY(form<frmFarewell>().isVisible());
        QCOMPARE(form<frmFarewell>().Label2->text(), Texts::SupportMessages().at(1));
        QVERIFY(form<frmFarewell>().windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void layoutAndFocus()
    {
        frmFarewell& f = ShownFarewell();
        // The client area is fixed at 741×315. Equal minimum and maximum sizes mean the window
        // cannot be resized.
        QCOMPARE(f.centralWidget()->size(), QSize(741, 315));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(f.focusWidget(), f.cmdClose);
        // No default button: Enter in a text box presses nothing.
        f.txtName->setFocus(Qt::MouseFocusReason);
        // Return in a text box must neither end the program nor raise a message box.
        QTest::keyClick(f.txtName, Qt::Key_Return);
        QCOMPARE(desktop->ends, 0);
        QVERIFY(desktop->messages.empty());
        // The message box lies wholly outside its frame: never seen.
        QVERIFY(!f.Frame2->rect().intersects(f.txtMessage->geometry()));
        // An empty visible region confirms none of the message box is painted.
        QVERIFY(f.txtMessage->visibleRegion().isEmpty());
        // The expected text is written with CRLF and converted to LF, because the widget holds
        // "Your Message\n". The referral URL carries CRLF again, as referAFriend checks.
        QCOMPARE(f.txtMessage->toPlainText(), QStringLiteral("Your Message\r\n").replace("\r\n", "\n"));
        QCOMPARE(f.Label1->text(), Identity::Name + QStringLiteral(" v") + Identity::Version);
        // The catalogue link fits its panel on one line, whatever font stands in for its own.
        QVERIFY(f.lblGoToHome->width() <= 239);
        QVERIFY(f.lblGoToHome->width() >=
                f.lblGoToHome->fontMetrics().horizontalAdvance(f.lblGoToHome->text()));
        QCOMPARE(f.font().family(), QStringLiteral("MS Sans Serif"));
    }

    void tabOrder()
    {
        frmFarewell& f = ShownFarewell();
        // The walk starts on cmdClose, so the first Tab reaches Check1, and the list ends back on
        // cmdClose to close the cycle. Each Tab is sent to whichever widget holds focus.
        f.cmdClose->setFocus(Qt::TabFocusReason);
        // The catalogue link after the window's own stops.
        const QWidget* order[] = {f.Check1,         f.Picture1,      f.txtName,    f.cmdSubmit,   f.txtEmail,
                                  f.txtFriendEmail, f.txtFriendName, f.txtMessage, f.lblGoToHome, f.cmdClose};
        for (const QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // Placeholders are compared after trimming and with exact letter case. A spaces-only value
    // survives focus-in but gets the placeholder back on focus-out. Other values keep their
    // spaces.
    void placeholderRules_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("afterFocusIn");
        QTest::addColumn<QString>("afterFocusOut");
        QTest::newRow("placeholder clears") << "txtName"
                                            << "Your Name"
                                            << ""
                                            << "Your Name";
        QTest::newRow("placeholder with spaces clears") << "txtEmail"
                                                        << "  Your Email Address "
                                                        << ""
                                                        << "Your Email Address";
        QTest::newRow("other letter case is a value") << "txtName"
                                                      << "your name"
                                                      << "your name"
                                                      << "your name";
        QTest::newRow("spaces only get the placeholder back") << "txtFriendName"
                                                              << "   "
                                                              << "   "
                                                              << "Friend's Name";
        QTest::newRow("a value keeps its spaces") << "txtFriendEmail"
                                                  << " a@b.c "
                                                  << " a@b.c "
                                                  << " a@b.c ";
    }
    void placeholderRules()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, afterFocusIn);
        QFETCH(QString, afterFocusOut);
        frmFarewell& f = ShownFarewell();
        QLineEdit* edit = Box(f, box);
        edit->setText(text);
        edit->setFocus(Qt::MouseFocusReason);
        // The clear is deferred to the event loop, so events must run before the check. The
        // focus-out rule below applies at once, without processing events.
        QCoreApplication::processEvents(); // the box clears itself after the focus notice
        QCOMPARE(edit->text(), afterFocusIn);
        f.cmdClose->setFocus(Qt::MouseFocusReason);
        QCOMPARE(edit->text(), afterFocusOut);
    }

    // Qt tells screen readers of the focus as setFocus returns, after the focus event: a box that
    // changes its text before that notice is passed over. So the box clears itself on the next turn of
    // the event loop; keys typed at once still land in the emptied box.
    void placeholderClearsAfterTheFocusNotice()
    {
        frmFarewell& f = ShownFarewell();
        f.txtEmail->setFocus(Qt::TabFocusReason);
        // Until the event loop turns, the placeholder is still in the box.
        QCOMPARE(f.txtEmail->text(), QStringLiteral("Your Email Address"));
        QCoreApplication::processEvents();
        QCOMPARE(f.txtEmail->text(), QString());

        f.txtFriendName->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(f.txtFriendName, QStringLiteral("Bo"));
        // Getting "Bo" rather than the placeholder with "Bo" appended shows the pending clear ran
        // before the first key.
        QCOMPARE(f.txtFriendName->text(), QStringLiteral("Bo"));
        // Left before its turn came: the placeholder stays, the box is never emptied.
        f.txtName->setFocus(Qt::TabFocusReason);
        f.cmdSubmit->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        // txtName was left before its deferred clear ran, so that clear is dropped and the
        // placeholder stays.
        QCOMPARE(f.txtName->text(), QStringLiteral("Your Name"));
    }

    // A click into a box of the inactive window: some window managers hand the keyboard over only as
    // the window's activation, which is still a move into that box.
    void clickIntoABoxOfTheInactiveWindowClearsIt()
    {
        frmFarewell& f = ShownFarewell();
        QCOMPARE(f.focusWidget(), f.cmdClose);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!f.isActiveWindow());
        // setFocus on an inactive window only records the target; the clear is checked after
        // activation, with QTRY waiting for it.
        f.txtEmail->setFocus(Qt::MouseFocusReason); // taken note of; the window is not active
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTRY_COMPARE(f.txtEmail->text(), QString());
        // Coming back to the box it left (after a message box, another program) changes nothing.
        f.txtEmail->setText(QStringLiteral("Your Email Address"));
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCoreApplication::processEvents();
        // Activation returning focus to a box that already held it does not count as a move into
        // it, so the placeholder stays.
        QCOMPARE(f.txtEmail->text(), QStringLiteral("Your Email Address"));
    }

    void hiddenMessageBox()
    {
        frmFarewell& f = ShownFarewell();
        // Untouched, it keeps its line break: not the placeholder, so focus does not clear it.
        f.txtMessage->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        // The untouched text "Your Message\n" differs from the placeholder "Your Message", so
        // focusing the box leaves it as it is.
        QCOMPARE(f.txtMessage->toPlainText(), QStringLiteral("Your Message\n"));
        f.txtMessage->clear();
        f.cmdClose->setFocus(Qt::TabFocusReason);
        // On leaving, an empty message box gets the placeholder back without the line break.
        QCOMPARE(f.txtMessage->toPlainText(), QStringLiteral("Your Message"));
    }

    void spaceKey_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("refused");
        // The data column is int, so the modifier is stored as an int and turned back with
        // Qt::KeyboardModifiers.
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("your e-mail") << "txtEmail" << 0 << true;
        QTest::newRow("friend's e-mail") << "txtFriendEmail" << 0 << true;
        QTest::newRow("ctrl+space types a space too") << "txtEmail" << ctrl << true;
        QTest::newRow("your name") << "txtName" << 0 << false;
        QTest::newRow("friend's name") << "txtFriendName" << 0 << false;
    }
    void spaceKey()
    {
        QFETCH(QString, box);
        QFETCH(int, mods);
        QFETCH(bool, refused);
        frmFarewell& f = ShownFarewell();
        QLineEdit* edit = Box(f, box);
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(edit, QStringLiteral("ab"));
        QTest::keyClick(edit, Qt::Key_Space, Qt::KeyboardModifiers(mods));
        QCOMPARE(edit->text(), refused ? QStringLiteral("ab") : QStringLiteral("ab "));
        if (refused) {
            QCOMPARE(desktop->MessageTexts(),
                     QStringList{QStringLiteral("Email Address Cannot Contain Space")});
            QCOMPARE(desktop->messages.front().icon, Desktop::MsgIcon::Stop);
        } else {
            QVERIFY(desktop->messages.empty());
        }
        // The refusal's Stop message box does not take the keyboard away from the box.
        QVERIFY(edit->hasFocus());
    }

    // A space an input method commits is typed as well; the rest of the text goes in.
    void spaceFromAnInputMethodIsRefused()
    {
        frmFarewell& f = ShownFarewell();
        f.txtFriendEmail->setFocus(Qt::MouseFocusReason);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("ann @x"));
        QApplication::sendEvent(f.txtFriendEmail, &commit);
        // Only the space is dropped from "ann @x". The rest of the commit goes in, and one message
        // is shown.
        QCOMPARE(f.txtFriendEmail->text(), QStringLiteral("ann@x"));
        QCOMPARE(desktop->MessageTexts(), QStringList{QStringLiteral("Email Address Cannot Contain Space")});
        QVERIFY(f.txtFriendEmail->hasFocus());
    }

    void ctrlHDeletesAsBackspaceDoes()
    {
        frmFarewell& f = ShownFarewell();
        f.txtFriendName->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(f.txtFriendName, QStringLiteral("Ann"));
        QTest::keyClick(f.txtFriendName, Qt::Key_H, Qt::ControlModifier);
        // Ctrl+H removes the last character of "Ann", as Backspace would.
        QCOMPARE(f.txtFriendName->text(), QStringLiteral("An"));
    }

    void tabIntoAFilledBoxSelectsNothing()
    {
        frmFarewell& f = ShownFarewell();
        f.txtEmail->setText(QStringLiteral("ann@x.example"));
        f.cmdSubmit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.cmdSubmit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.txtEmail);
        // Entering by Tab must leave the text unselected, so typing does not replace the value.
        QVERIFY(!f.txtEmail->hasSelectedText());
        f.txtFriendEmail->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(f.txtFriendEmail, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), f.txtEmail);
        // Backtab from txtFriendEmail returns to txtEmail, and again nothing is selected.
        QVERIFY(!f.txtEmail->hasSelectedText());
        QCOMPARE(f.txtEmail->text(), QStringLiteral("ann@x.example"));
    }

    void spaceInHiddenMessageIsAccepted()
    {
        frmFarewell& f = ShownFarewell();
        f.txtMessage->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.txtMessage, Qt::Key_Space);
        // Only the two e-mail boxes refuse spaces.
        QVERIFY(desktop->messages.empty());
    }

    // The expected results fix the order of checks. Distinct addresses are tested first: "same"
    // twice, with no @, gives the distinct message. Equality compares trimmed text with exact
    // case. A valid address needs only an @ and a dot somewhere (".@" passes). The name
    // placeholders are checked only after both addresses pass.
    void referAFriend_data()
    {
        QTest::addColumn<QStringList>("fields"); // name, e-mail, friend's name, friend's e-mail
        QTest::addColumn<QString>("message");    // empty: the referral page opens
        QTest::addColumn<QString>("box");        // the box that has the keyboard after the message
        const QString proper = QStringLiteral("Please Enter Proper Email Address");
        const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
        QTest::newRow("untouched") << QStringList{"Your Name", "Your Email Address", "Friend's Name",
                                                  "Friend's Email Address"}
                                   << proper << "txtEmail";
        QTest::newRow("equal without @")
            << QStringList{"Ann", "same", "Bob", "same"} << distinct << "txtFriendEmail";
        QTest::newRow("equal after trimming")
            << QStringList{"Ann", " a@b.c", "Bob", "a@b.c  "} << distinct << "txtFriendEmail";
        QTest::newRow("only letter case differs")
            << QStringList{"Ann", "A@b.c", "Bob", "a@b.c"} << QString() << QString();
        QTest::newRow("no @ in the friend's")
            << QStringList{"Ann", "a@b.c", "Bob", "b.c"} << proper << "txtFriendEmail";
        QTest::newRow("no dot in mine") << QStringList{"Ann", "a@bc", "Bob", "b@c.d"} << proper << "txtEmail";
        QTest::newRow("no dot in the friend's")
            << QStringList{"Ann", "a@b.c", "Bob", "b@cd"} << proper << "txtFriendEmail";
        QTest::newRow("dot before @ passes")
            << QStringList{"Ann", "a.b@c", "Bob", "x.y@z"} << QString() << QString();
        QTest::newRow("only the two characters")
            << QStringList{"Ann", "@.", "Bob", ".@"} << QString() << QString();
        QTest::newRow("name left as placeholder") << QStringList{"Your Name", "a@b.c", "Bob", "b@c.d"}
                                                  << QStringLiteral("Please Enter Your Name") << "txtName";
        QTest::newRow("friend's name left as placeholder")
            << QStringList{"Ann", "a@b.c", "Friend's Name", "b@c.d"}
            << QStringLiteral("Please Enter Your Friend's Name") << "txtFriendName";
    }
    void referAFriend()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        QFETCH(QString, box);
        frmFarewell& f = ShownFarewell();
        f.txtName->setText(fields[0]);
        f.txtEmail->setText(fields[1]);
        f.txtFriendName->setText(fields[2]);
        f.txtFriendEmail->setText(fields[3]);
        // Focus starts on cmdClose, and click() does not move it, so a later focus change comes
        // from the refusal.
        QVERIFY(f.focusWidget() == f.cmdClose);
        f.cmdSubmit->click();
        // The texts stay as the user left them.
        QCOMPARE(f.txtEmail->text(), fields[1]);
        if (message.isEmpty()) {
            QVERIFY2(desktop->messages.empty(), qPrintable(desktop->MessageTexts().join('|')));
            QCOMPARE(desktop->urls.size(), 1);
            const QUrlQuery query(QUrl(desktop->urls.front()).query());
            // taf1 carries the trimmed name. taf3 carries the hidden message with CRLF, although
            // the box holds "\n".
            QCOMPARE(query.queryItemValue("taf1", QUrl::FullyDecoded), fields[0].trimmed());
            QCOMPARE(query.queryItemValue("taf3", QUrl::FullyDecoded), QStringLiteral("Your Message\r\n"));
            // After a successful press the close button has no accessible description.
            QCOMPARE(f.cmdClose->accessibleDescription(), QString());
            QCOMPARE(f.focusWidget(), f.cmdClose);
        } else {
            QCOMPARE(desktop->MessageTexts(), QStringList{message});
            QCOMPARE(desktop->messages.front().icon, Desktop::MsgIcon::Stop);
            QVERIFY(desktop->urls.isEmpty());
            // focusWidget is checked for null before its objectName is read.
            QVERIFY(f.focusWidget());
            QCOMPARE(f.focusWidget()->objectName(), box);
        }
    }

    // The support message is said when the window comes, not again each time it is active again
    // (after each message box).
    void supportMessageSaidOnArrivalOnly()
    {
        frmFarewell& f = ShownFarewell();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&f);
        // On arrival the window's accessible description is the support message.
        QCOMPARE(face->text(QAccessible::Description), f.Label2->text());
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // After the window is activated again, the description is empty while the label keeps its
        // text.
        QCOMPARE(face->text(QAccessible::Description), QString());
        QVERIFY(!f.Label2->text().isEmpty());
    }

    void fieldsAreCopiedTrimmedOfSpacesOnly()
    {
        frmFarewell& f = ShownFarewell();
        f.txtName->setText(QStringLiteral("  Ann\tLee  "));
        f.txtEmail->setText(QStringLiteral("x"));
        f.txtFriendEmail->setText(QStringLiteral("x"));
        f.cmdSubmit->click(); // refused, but the fields are copied first
        // The inner tab survives and the outer spaces go. The copy also happens even though "x"
        // then fails the e-mail check.
        QCOMPARE(modTellAFriend::strYourName, QStringLiteral("Ann\tLee"));
        QCOMPARE(modTellAFriend::strFriendEmail, QStringLiteral("x"));
    }

    void checkBoxIsALink()
    {
        frmFarewell& f = ShownFarewell();
        QTest::mouseClick(f.Check1, Qt::LeftButton);
        // Clicking opens the main site, and the box is unchecked again; QTRY waits for the
        // uncheck.
        QTRY_VERIFY(!f.Check1->isChecked());
        QCOMPARE(desktop->urls, QStringList{modHelp::MainSite});
        QTest::keyClick(f.Check1, Qt::Key_Space);
        QTRY_VERIFY(!f.Check1->isChecked());
        // Space on the box opens the site a second time.
        QCOMPARE(desktop->urls.size(), 2);
    }

    void catalogueLink()
    {
        frmFarewell& f = ShownFarewell();
        QTest::mouseClick(f.lblGoToHome, Qt::LeftButton);
        // The catalogue link opens the main site with "/orriselsoftwares" appended.
        QCOMPARE(desktop->urls, QStringList{modHelp::MainSite + "/orriselsoftwares"});
    }
};

LUMENFOLD_TEST_MAIN(FarewellTest)
#include "test_farewell.moc"
