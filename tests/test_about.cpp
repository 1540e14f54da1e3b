// The About window: modal from both main windows, OK as default and cancel, its two links.
#include "support/Modal.h"
#include "support/TestEnvironment.h"
#include "support/WindowTestSupport.h"

#include "reading/modLumenfold.h"
#include "shell/Sites.h"
#include "ui/forms/frmAbout.h"
#include "ui/forms/frmDisplay.h"
#include "ui/forms/frmMain.h"
#include "ui/look/Look.h"

// Each test opens About from a menu entry through WithModal; most record what they see inside the
// callback and check it only after WithModal returns, once the window has closed.
class AboutTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<StandInDesktop> desktop;

private slots:
    void init()
    {
        desktop = std::make_unique<StandInDesktop>();
        form<frmMain>().Show();
    }
    void cleanup() { desktop.reset(); }

    void isModalWithItsLayout()
    {
        QWidget* modal = nullptr;
        QSize client;
        QWidget* focus = nullptr;
        bool fits = false;
        // The values are only captured here; the checks below run after the modal window has
        // closed.
        WithModal<frmAbout>(form<frmMain>().mnuAbout, [&](frmAbout& about) {
            modal = QApplication::activeModalWidget();
            client = about.Client()->size();
            focus = about.focusWidget();
            // The auto-size links and product line stay inside the window.
            fits = about.lblHomePage->geometry().right() < 472 && about.lblCobrand->geometry().right() < 472;
            about.cmdOK->click();
        });
        // When nothing modal was active the comparison is made against an empty name, failing the
        // test rather than dereferencing null.
        QCOMPARE(modal ? modal->objectName() : QString(), QStringLiteral("frmAbout"));
        QCOMPARE(client, QSize(472, 267));
        QCOMPARE(focus ? focus->objectName() : QString(), QStringLiteral("cmdOK"));
        QVERIFY(fits);
        // OK both closes the window and unloads its form.
        QVERIFY(!isLoaded<frmAbout>());
    }

    void keysClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        // Rows with focusOnIcon first Tab from OK to the icon, so Esc and Enter must close the
        // window even when OK does not have the focus.
        QTest::addColumn<bool>("focusOnIcon");
        // clang-format off
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << false;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << false;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
        QTest::newRow("Esc on the icon") << int(Qt::Key_Escape) << 0 << true;
        QTest::newRow("Enter on the icon") << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier) << false;
        // clang-format on
    }
    void keysClose()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(bool, focusOnIcon);
        const ModalSeen seen = WithModal<frmAbout>(form<frmMain>().mnuAbout, [&](frmAbout& about) {
            if (focusOnIcon) {
                QTest::keyClick(about.cmdOK, Qt::Key_Tab);
                QVERIFY(about.picIcon->hasFocus());
            }
            // The key goes to whatever holds the focus, OK or the icon, as a real key press would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(mods));
            // An access key presses its button a moment later.
            QTRY_VERIFY(!isLoaded<frmAbout>());
        });
        QVERIFY(seen.opened);
        QVERIFY(!seen.stillOpen);
        // No key may open a page, Enter on the icon included.
        QVERIFY(desktop->urls.isEmpty());
    }

    void escapeWhileOverALink()
    {
        const ModalSeen seen = WithModal<frmAbout>(form<frmMain>().mnuAbout, [](frmAbout& about) {
            // The pointer rests over a link while Esc is pressed; that hover must not stop Esc
            // from closing the window.
            QTest::mouseMove(about.lblHomePage, about.lblHomePage->rect().center());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QVERIFY(seen.opened);
        QVERIFY(!seen.stillOpen);
    }

    void linksOpenTheirPagesAndStay()
    {
        bool openAfterLinks = false;
        WithModal<frmAbout>(form<frmMain>().mnuAbout, [&](frmAbout& about) {
            QTest::mouseClick(about.lblHomePage, Qt::LeftButton);
            QTest::mouseClick(about.lblCobrand, Qt::LeftButton);
            openAfterLinks = isLoaded<frmAbout>() && about.isVisible();
            about.cmdOK->click();
        });
        QVERIFY(openAfterLinks);
        // The second link in About opens the fully branded page on the help site, not the co-brand
        // page.
        QCOMPARE(desktop->urls, (QStringList{modHelp::MainSite, modHelp::HelpSite + "/fully-branded.html"}));
    }

    void eachOpeningStartsAfresh()
    {
        QPointer<frmAbout> first;
        WithModal<frmAbout>(form<frmMain>().mnuAbout, [&](frmAbout& about) {
            first = &about;
            about.cmdOK->click();
        });
        // Running deferred deletions lets the closed window actually be destroyed, so the null
        // QPointer shows the next opening builds a new window whose focus starts again on OK.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QString focus;
        WithModal<frmAbout>(form<frmMain>().mnuAbout, [&](frmAbout& about) {
            focus = about.focusWidget()->objectName();
            about.cmdOK->click();
        });
        QCOMPARE(focus, QStringLiteral("cmdOK"));
    }

    void fromTheReadingWindowToo()
    {
        frmMain& main = form<frmMain>();
        main.txtName->setPlainText(QStringLiteral("Q"));
        // With the next random value fixed at 0 the reading is known in advance; the caption
        // checked at the end shows About left the reading window as it was.
        FixNextRandom({0.0f});
        main.cmdCalculate->click();
        QString modal;
        WithModal<frmAbout>(form<frmDisplay>().mnuAbout, [&](frmAbout& about) {
            modal = QApplication::activeModalWidget()->objectName();
            about.cmdOK->click();
        });
        QCOMPARE(modal, QStringLiteral("frmAbout"));
        QCOMPARE(form<frmDisplay>().lblTarotCard->text(), QStringLiteral("Magician"));
    }
};

LUMENFOLD_TEST_MAIN(AboutTest)
#include "test_about.moc"
