// Every window walked by keyboard alone: each stop of the focus chain has a name a screen reader can
// speak, the pictures carry the names of the card and crystal, the links say where they lead.
#include "support/Modal.h"
#include "support/TestEnvironment.h"
#include "support/WindowTestSupport.h"

#include "reading/modLumenfold.h"
#include "shell/Sites.h"
#include "ui/forms/frmAbout.h"
#include "ui/forms/frmDisplay.h"
#include "ui/forms/frmFarewell.h"
#include "ui/forms/frmMain.h"
#include "ui/look/Look.h"

#include <QAccessible>

namespace
{

QString Spoken(QWidget* w, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(what) : QString();
}

// Tabs from the window's focus widget once round its chain; returns the names met, in order.
QStringList WalkByTab(QWidget* window)
{
    window->activateWindow();
    [[maybe_unused]] bool active = QTest::qWaitForWindowActive(window);
    QWidget* start = QApplication::focusWidget();
    QStringList names;
    QWidget* current = start;
    for (int guard = 0; guard < 20; ++guard) {
        names << Spoken(current);
        QTest::keyClick(current, Qt::Key_Tab);
        current = QApplication::focusWidget();
        if (current == start)
            break;
    }
    return names;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<StandInDesktop> desktop;

    void OpensByKeyboard(const QList<LinkLabel*>& links)
    {
        for (LinkLabel* link : links) {
            const QImage plain = link->grab().toImage();
            link->setFocus(Qt::TabFocusReason);
            QVERIFY2(link->hasFocus(), qPrintable(link->objectName()));
            QVERIFY2(link->grab().toImage() != plain, qPrintable(link->objectName() + " is not marked"));
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
                desktop->urls.clear();
                QTest::keyClick(link, key);
                QTRY_COMPARE(desktop->urls, QStringList{link->Address()});
            }
        }
    }

private slots:
    void init() { desktop = std::make_unique<StandInDesktop>(); }
    void cleanup() { desktop.reset(); }

    void questionWindow()
    {
        frmMain& main = form<frmMain>();
        main.Show();
        // The links come after the window's own stops; of the two offers in one place only the one in
        // front is a stop, whichever start-up puts there.
        QCOMPARE(WalkByTab(&main), (QStringList{"Your question", "Get My Lumenfold Reading",
                                                Spoken(main.Label14), Spoken(main.lblFullBrand)}));
        main.OfferInFront(main.lblCobrand);
        QCOMPARE(WalkByTab(&main), (QStringList{"Your question", "Get My Lumenfold Reading",
                                                Spoken(main.Label14), Spoken(main.lblCobrand)}));
        QCOMPARE(Spoken(main.Label14, QAccessible::Description),
                 "Opens " + modHelp::HomePage + " in your web browser");
        QCOMPARE(Spoken(main.lblCobrand, QAccessible::Description),
                 "Opens " + modHelp::CoBrandPage + " in your web browser");
    }

    void readingByKeyboardAlone()
    {
        frmMain& main = form<frmMain>();
        main.Show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClicks(main.txtName, QStringLiteral("will it rain"));
        FixNextRandom({(13 - 0.5f) / 21.0f});
        QTest::keyClick(&main, Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(isLoaded<frmDisplay>());
        frmDisplay& display = form<frmDisplay>();
        QCOMPARE(WalkByTab(&display), (QStringList{"Back", "Exit", "Obsidian", "Death",
                                                   Spoken(display.Label14), Spoken(display.lblCobrand)}));
        // Each picture says what it illustrates: where-am-I on it re-reads the reading.
        QCOMPARE(Spoken(display.picTC, QAccessible::Description), modLumenfold::CardMeanings[13]);
        QCOMPARE(Spoken(display.picGems, QAccessible::Description), modLumenfold::CrystalDescriptions[13]);
        QTest::keyClick(display.cmdBack, Qt::Key_Return);
        QVERIFY(!isLoaded<frmDisplay>());
        QVERIFY(main.isVisible());
    }

    void aboutByKeyboardAlone()
    {
        frmMain& main = form<frmMain>();
        main.Show();
        QStringList names, descriptions, links;
        QString said;
        bool modal = false;
        WithModal<frmAbout>(main.mnuAbout, [&](frmAbout& about) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&about);
            modal = face && face->role() == QAccessible::Dialog && face->state().modal;
            names = WalkByTab(&about);
            links << Spoken(about.lblHomePage) << Spoken(about.lblCobrand);
            said = Spoken(&about, QAccessible::Description);
            descriptions << Spoken(about.lblHomePage, QAccessible::Description)
                         << Spoken(about.lblCobrand, QAccessible::Description);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QCOMPARE(names, QStringList({"OK", "ZK Lumenfold"}) + links);
        // Its links are said when it comes, with its texts.
        QCOMPARE(said, links.join(", link. ") + ", link.");
        QVERIFY2(modal, "About tells screen readers it is modal");
        QCOMPARE(descriptions, (QStringList{"Opens " + modHelp::HomePage + " in your web browser",
                                            "Opens " + modHelp::FullBrandPage + " in your web browser"}));
    }

    // Every link that is a Tab stop opens its page with Enter and with Space, and is marked while it
    // has the keyboard.
    void everyLinkByKeyboard()
    {
        frmMain& main = ShownActive<frmMain>();
        OpensByKeyboard({main.Label14, main.lblCobrand});
        frmDisplay& display = ShownReading(4);
        OpensByKeyboard({display.Label14, display.lblCobrand});
        frmFarewell& farewell = ShownActive<frmFarewell>();
        OpensByKeyboard({farewell.lblGoToHome});
        main.Show();
        WithModal<frmAbout>(main.mnuAbout, [this](frmAbout& about) {
            OpensByKeyboard({about.lblHomePage, about.lblCobrand});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
    }

    void farewellByKeyboardAlone()
    {
        frmFarewell& farewell = form<frmFarewell>();
        farewell.Show();
        const QStringList names = WalkByTab(&farewell);
        QCOMPARE(names.size(), 10);
        QCOMPARE(names.mid(2), (QStringList{"ZK Lumenfold", "Your name", "Refer A Friend Now",
                                            "Your e-mail address", "Friend's e-mail address", "Friend's name",
                                            "Message to your friend", Spoken(farewell.lblGoToHome)}));
        QCOMPARE(names.at(0), QStringLiteral("Exit"));
        // The window says its support message when it comes, as the reading window says its reading.
        QCOMPARE(Spoken(&farewell, QAccessible::Description), farewell.Label2->text());
        QVERIFY(!farewell.Label2->text().isEmpty());
        QVERIFY(names.at(1).contains(modHelp::MainSiteHost));
        QCOMPARE(Spoken(farewell.lblGoToHome, QAccessible::Description),
                 "Opens " + modHelp::SoftwaresPage + " in your web browser");
        // The Exit button is reached and pressed from the keyboard.
        farewell.cmdClose->setFocus(Qt::TabFocusReason);
        QTest::keyClick(farewell.cmdClose, Qt::Key_Space);
        QCOMPARE(desktop->ends, 1);
    }
};

LUMENFOLD_TEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
