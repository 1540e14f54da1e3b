// The question window driven through its real widgets: the key filter, the reading request, the offer
// bar and the File menu. The menu bar it shares with the reading window is tested in test_shared_menu.
#include "reading/modLumenfold.h"
#include "shell/Identity.h"
#include "shell/Sites.h"
#include "support/ImageListProbe.h"
#include "support/TestEnvironment.h"
#include "support/WindowTestSupport.h"
#include "ui/forms/frmDisplay.h"
#include "ui/forms/frmFarewell.h"
#include "ui/forms/frmMain.h"
#include "ui/look/Look.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>

namespace
{

// Sends a key press and then the matching release straight to target with sendEvent, so the widget
// has handled both before Type returns; text is the character the key produces, and the same
// modifiers go on both events.
void Type(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &release);
}

// Returns the frmMain reference that ShownActive gives; every test that drives the question window
// starts here.
frmMain& ShownMain()
{
    return ShownActive<frmMain>();
}

} // namespace

// Qt Test runs init before and cleanup after each test function and after each data row, so every
// row gets a new StandInDesktop whose messages, opened urls and ends count start out empty.
class QuestionWindowTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<StandInDesktop> desktop;

private slots:
    void init() { desktop = std::make_unique<StandInDesktop>(); }
    void cleanup() { desktop.reset(); }

    // The window has a fixed client area of 547 by 298 with the menu bar added on top, cannot be
    // resized because its minimum and maximum sizes are equal, offers only a close button, and
    // opens with the question box focused.
    void windowShape()
    {
        frmMain& main = ShownMain();
        QCOMPARE(main.windowTitle(), Identity::Name + QStringLiteral(" v") + Identity::Version);
        QCOMPARE(main.centralWidget()->size(), QSize(547, 298));
        QCOMPARE(main.size(), QSize(547, 298 + main.menuBar()->height()));
        QCOMPARE(main.minimumSize(), main.maximumSize());
        QVERIFY(!(main.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(main.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(main.txtName->hasFocus());
        // No picture is decoded for the question window: a reading decodes the two it shows.
        QCOMPARE(main.IMGCard.Count(), 21);
        QCOMPARE(main.IMGGems.Count(), 21);
        // Waits until the window is exposed and the queued work has settled, so the zero decode
        // count that follows is measured after painting has had its chance to load pictures.
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(Settle()); // the first paint and the work it queues
        QCOMPARE(ImageListProbe::Decoded(main.IMGCard) + ImageListProbe::Decoded(main.IMGGems), 0);
        // The forum link wraps to two lines at its width.
        const QFontMetrics fm(main.Label14->font());
        // The label's height must equal the height of its text wrapped at a width of 331; the next
        // check then holds that height to at least two line spacings and under three.
        QCOMPARE(main.Label14->height(),
                 fm.boundingRect(QRect(0, 0, 331, 1000), Qt::TextWordWrap, main.Label14->text()).height());
        QVERIFY(main.Label14->height() >= 2 * fm.lineSpacing() &&
                main.Label14->height() < 3 * fm.lineSpacing());
    }

    // Each row gives a key, its modifiers, the text the event carries, the box's contents before
    // and after, and whether the refusal message must appear. The same text 0x7f is refused with
    // Ctrl+Backspace but passes silently with Delete, and Ctrl+Space carries a null character yet
    // types a space, so the filter goes by key and modifiers as well as by text.
    void keyFilter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("refused");
        // clang-format off
        const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
        QTest::newRow("small letter")                << int(Qt::Key_A)         << none  << "a"                    << ""   << "A"   << false;
        QTest::newRow("capital letter")              << int(Qt::Key_Z)         << shift << "Z"                    << "X"  << "XZ"  << false;
        QTest::newRow("space")                       << int(Qt::Key_Space)     << none  << " "                    << "A"  << "A "  << false;
        QTest::newRow("enter")                       << int(Qt::Key_Return)    << none  << "\r"                   << "A"  << "A\n" << false;
        QTest::newRow("backspace")                   << int(Qt::Key_Backspace) << none  << "\b"                   << "AB" << "A"   << false;
        QTest::newRow("digit")                       << int(Qt::Key_5)         << none  << "5"                    << "A"  << "A"   << true;
        QTest::newRow("question mark")               << int(Qt::Key_Question)  << shift << "?"                    << "A"  << "A"   << true;
        QTest::newRow("accented letter")             << int(Qt::Key_Eacute)    << none  << QString(QChar(0xE9))   << "A"  << "A"   << true;
        QTest::newRow("letter beyond the code page") << int(Qt::Key_unknown)   << none  << QString(QChar(0x65E5)) << "A"  << "A"   << true;
        QTest::newRow("escape")                      << int(Qt::Key_Escape)    << none  << "\x1b"                 << "A"  << "A"   << true;
        QTest::newRow("ctrl+c (3)")                  << int(Qt::Key_C)         << ctrl  << "\x03"                 << "A"  << "A"   << true;
        QTest::newRow("ctrl+v (22)")                 << int(Qt::Key_V)         << ctrl  << "\x16"                 << "A"  << "A"   << true;
        QTest::newRow("ctrl+x (24)")                 << int(Qt::Key_X)         << ctrl  << "\x18"                 << "A"  << "A"   << true;
        QTest::newRow("ctrl+a without text")         << int(Qt::Key_A)         << ctrl  << ""                     << "A"  << "A"   << true;
        // Ctrl with Backspace, Enter, H, M and Space types what the classic keyboard layout gives.
        QTest::newRow("ctrl+h deletes (8)")          << int(Qt::Key_H)         << ctrl  << "\b"                   << "AB" << "A"   << false;
        QTest::newRow("ctrl+m starts a line (13)")   << int(Qt::Key_M)         << ctrl  << "\r"                   << "A"  << "A\n" << false;
        QTest::newRow("ctrl+enter (10)")             << int(Qt::Key_Return)    << ctrl  << "\n"                   << "A"  << "A"   << true;
        QTest::newRow("ctrl+backspace (127)")        << int(Qt::Key_Backspace) << ctrl  << "\x7f"                 << "AB" << "AB"  << true;
        QTest::newRow("ctrl+space (32)")             << int(Qt::Key_Space)     << ctrl  << QString(QChar(0))      << "A"  << "A "  << false;
        QTest::newRow("delete")                      << int(Qt::Key_Delete)    << none  << "\x7f"                 << "A"  << "A"   << false;
        QTest::newRow("arrow")                       << int(Qt::Key_Left)      << none  << ""                     << "A"  << "A"   << false;
        QTest::newRow("function key")                << int(Qt::Key_F5)        << none  << ""                     << "A"  << "A"   << false;
        QTest::newRow("alt with a letter")           << int(Qt::Key_Q)         << alt   << "q"                    << "A"  << "A"   << false;
        // clang-format on
    }
    // Types one key into the prepared box and checks both the text and the message. A refused key
    // leaves the text unchanged and shows exactly one message; any other key shows none. Focus
    // stays in the box in both cases.
    void keyFilter()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, text);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, refused);
        // The clipboard holds text, so a Ctrl+V that slipped through the filter would change the
        // box and fail the comparison.
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        frmMain& main = ShownMain();
        main.txtName->setPlainText(before);
        // With the cursor at the end, Backspace takes the last character ("AB" becomes "A") and a
        // typed key appends ("X" becomes "XZ").
        main.txtName->moveCursor(QTextCursor::End);
        main.txtName->setFocus();
        Type(main.txtName, key, Qt::KeyboardModifiers(mods), text);
        QCOMPARE(main.txtName->toPlainText(), after);
        if (refused) {
            QCOMPARE(desktop->MessageTexts(), QStringList{QStringLiteral("Please Enter only Letters")});
            // The refusal uses the Information icon and an OK button only.
            QCOMPARE(desktop->messages.front().icon, Desktop::MsgIcon::Information);
            QCOMPARE(desktop->messages.front().buttons, Desktop::MsgButtons::OK);
        } else {
            QVERIFY(desktop->messages.empty());
        }
        // Focus returns to the box even after a message has been shown.
        QVERIFY(main.txtName->hasFocus());
    }

    // Each character goes through the filter separately: small letters come out as capitals and
    // spaces are kept, with no message.
    void typedWordShowsInCapitals()
    {
        frmMain& main = ShownMain();
        QTest::keyClicks(main.txtName, QStringLiteral("will i Travel"));
        QCOMPARE(main.txtName->toPlainText(), QStringLiteral("WILL I TRAVEL"));
        QVERIFY(desktop->messages.empty());
    }

    // A committed input method string is filtered character by character: "ab1c" keeps its letters
    // as capitals, drops the digit and shows one message.
    void inputMethodTextIsFiltered()
    {
        frmMain& main = ShownMain();
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("ab1c"));
        QApplication::sendEvent(main.txtName, &commit);
        QCOMPARE(main.txtName->toPlainText(), QStringLiteral("ABC"));
        QCOMPARE(desktop->MessageTexts(), QStringList{QStringLiteral("Please Enter only Letters")});
    }

    // paste() is what the box's context menu calls, and it bypasses the key filter, so small
    // letters, digits and the question mark stay. A question like this still starts a reading.
    void pasteFromTheBoxMenuIsNotFiltered()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("why 42?"));
        frmMain& main = ShownMain();
        main.txtName->paste(); // what the box's context menu does
        QCOMPARE(main.txtName->toPlainText(), QStringLiteral("why 42?"));
        QVERIFY(desktop->messages.empty());
        // Pins the next random draw so the click opens a reading window without depending on
        // chance.
        FixNextRandom({0.0f});
        main.cmdCalculate->click();
        QVERIFY(isLoaded<frmDisplay>());
    }

    // Tab moves focus to the reading button and does not insert a tab character into the box.
    void tabMovesToTheButton()
    {
        frmMain& main = ShownMain();
        QTest::keyClick(main.txtName, Qt::Key_Tab);
        QVERIFY(main.cmdCalculate->hasFocus());
        QCOMPARE(main.txtName->toPlainText(), QString());
    }

    // The three ways to ask for a reading: a mouse click, the Alt+L access key, and the mnuMayan
    // entry of the File menu chosen through Choose.
    void emptyQuestionIsRefused_data()
    {
        QTest::addColumn<QString>("how");
        // clang-format off
        QTest::newRow("button") << "button";
        QTest::newRow("access key") << "alt+l";
        QTest::newRow("file menu") << "menu";
        // clang-format on
    }
    void emptyQuestionIsRefused()
    {
        QFETCH(QString, how);
        frmMain& main = ShownMain();
        // Focus starts on the button, so the later hasFocus check shows that the refusal moves
        // focus back to the question box.
        main.cmdCalculate->setFocus();
        if (how == QLatin1String("button"))
            QTest::mouseClick(main.cmdCalculate, Qt::LeftButton);
        else if (how == QLatin1String("alt+l"))
            QTest::keyClick(&main, Qt::Key_L, Qt::AltModifier);
        else
            Choose(main.mnuMayan);
        // At once, whichever way: an access key does not hold its button down first.
        QCOMPARE(desktop->MessageTexts(), QStringList{QStringLiteral("Please Enter  Your Question !")});
        // The window stays shown, and neither the reading window nor the farewell window is
        // loaded.
        QCOMPARE(desktop->messages.front().icon, Desktop::MsgIcon::Information);
        QVERIFY(main.txtName->hasFocus());
        QVERIFY(main.isVisible());
        QVERIFY(!isLoaded<frmDisplay>());
        QVERIFY(!isLoaded<frmFarewell>());
    }

    // Return inserts a line break into the box ("Q\n") and does not press a default button, so no
    // reading window is loaded.
    void enterNeverStartsAReading()
    {
        frmMain& main = ShownMain();
        QTest::keyClicks(main.txtName, QStringLiteral("q"));
        QTest::keyClick(main.txtName, Qt::Key_Return);
        QCOMPARE(main.txtName->toPlainText(), QStringLiteral("Q\n"));
        QVERIFY(!isLoaded<frmDisplay>());
    }

    void blankQuestionsPass_data()
    {
        QTest::addColumn<QString>("question");
        // clang-format off
        QTest::newRow("one space") << " ";
        QTest::newRow("a line break") << "\n";
        // clang-format on
    }
    // Only a truly empty box is refused: a box holding just a space or just a line break passes
    // the check and opens a reading with no message.
    void blankQuestionsPass()
    {
        QFETCH(QString, question);
        frmMain& main = ShownMain();
        main.txtName->setPlainText(question);
        FixNextRandom({0.0f});
        main.cmdCalculate->click();
        QVERIFY(desktop->messages.empty());
        QVERIFY(isLoaded<frmDisplay>());
    }

    // Runs a reading and goes back. The reading window shows the drawn card and gem, the question
    // window hides, and the farewell window is loaded but hidden. Going back unloads the reading
    // window and shows the question window again with its text kept.
    void readingAndBackKeepTheQuestion()
    {
        frmMain& main = ShownMain();
        QTest::keyClicks(main.txtName, QStringLiteral("shall i move"));
        // r = 0.5 draws index 11; the farewell window's load then takes the next value.
        FixNextRandom({0.5f, 0.0f});
        main.cmdCalculate->click();
        QVERIFY(isLoaded<frmDisplay>());
        frmDisplay& display = form<frmDisplay>();
        QVERIFY(display.isVisible());
        QCOMPARE(display.lblTarotCard->text(), QStringLiteral("Justice"));
        QCOMPARE(display.lblGems->text(), QStringLiteral("Petrified Wood"));
        QVERIFY(!main.isVisible());
        QVERIFY(isLoaded<frmFarewell>());
        QVERIFY(!form<frmFarewell>().isVisible());

        display.cmdBack->click();
        QVERIFY(main.isVisible());
        QCOMPARE(main.txtName->toPlainText(), QStringLiteral("SHALL I MOVE"));
        QVERIFY(!isLoaded<frmDisplay>());
        QVERIFY(isLoaded<frmFarewell>());
        QVERIFY(!form<frmFarewell>().isVisible());
        // Going back does not end the program.
        QCOMPARE(desktop->ends, 0);

        // A new reading builds a new reading window with the new entry only.
        FixNextRandom({20.0f / 21.0f});
        main.cmdCalculate->click();
        QCOMPARE(form<frmDisplay>().lblTarotCard->text(), QStringLiteral("World"));
        QCOMPARE(form<frmDisplay>().lblGems->text(), QStringLiteral("Turquoise"));
    }

    // Clicks whichever label lies at one point of the offer bar, first as the windows stand and
    // again after lblCobrand is raised over it. Each label opens its own help page, and the urls
    // must arrive in click order.
    void offerBarReachesTheLabelInFront()
    {
        frmMain& main = ShownMain();
        // The label's geometry is in fraFullBrand's coordinates, which are the coordinates childAt
        // expects, so the same point serves for both clicks.
        const QPoint middle = main.lblFullBrand->geometry().center();
        QCOMPARE(main.fraFullBrand->childAt(middle), main.lblFullBrand);
        QTest::mouseClick(main.fraFullBrand->childAt(middle), Qt::LeftButton);
        main.lblCobrand->raise();
        QCOMPARE(main.fraFullBrand->childAt(middle), main.lblCobrand);
        QTest::mouseClick(main.fraFullBrand->childAt(middle), Qt::LeftButton);
        QCOMPARE(desktop->urls, (QStringList{modHelp::HelpSite + "/fully-branded.html",
                                             modHelp::HelpSite + "/co-brand.html"}));
    }

    void exitAndCloseBoxShowTheFarewell_data()
    {
        QTest::addColumn<bool>("closeBox");
        // clang-format off
        QTest::newRow("File > Exit") << false;
        QTest::newRow("close box") << true;
        // clang-format on
    }
    // Both File > Exit and the close box unload the question window and show the farewell window
    // without ending the program.
    void exitAndCloseBoxShowTheFarewell()
    {
        QFETCH(bool, closeBox);
        frmMain& main = ShownMain();
        QTest::keyClicks(main.txtName, QStringLiteral("bye"));
        if (closeBox)
            main.close();
        else
            main.mnuExit->trigger();
        QVERIFY(!isLoaded<frmMain>());
        QVERIFY(isLoaded<frmFarewell>());
        QVERIFY(form<frmFarewell>().isVisible());
        QCOMPARE(desktop->ends, 0);
        // The next reference builds a fresh question window with an empty box.
        QCOMPARE(form<frmMain>().txtName->toPlainText(), QString());
    }

    // Grabs the reading button in several states. The sampled part of the face must be one flat
    // grey whether the button is up or pressed, while pressing, focusing or disabling the button
    // must still change the image somewhere.
    void buttonFacesAreFlat()
    {
        frmMain& main = ShownMain();
        // Focus is moved away first so the plain grab shows no focus marking.
        main.txtName->setFocus();
        QPushButton* button = main.cmdCalculate;
        // The colours of the face between the edge and the caption.
        const auto face = [](const QImage& image) {
            QSet<QRgb> colours;
            // Samples columns 6 to 39 and rows 4 to height minus 5, inside the edge and clear of
            // the caption.
            for (int y = 4; y < image.height() - 4; ++y)
                for (int x = 6; x < 40; ++x)
                    colours.insert(image.pixel(x, y));
            return colours;
        };
        const QSet<QRgb> flat{qRgb(224, 224, 224)};
        const QImage plain = button->grab().toImage();
        QCOMPARE(face(plain), flat);
        button->setDown(true);
        const QImage pressed = button->grab().toImage();
        button->setDown(false);
        QCOMPARE(face(pressed), flat);
        // Both faces are the same grey, so the pressed image must differ outside the sampled area.
        QVERIFY(pressed != plain);
        button->setFocus();
        QVERIFY(button->grab().toImage() != plain);
        main.txtName->setFocus();
        button->setEnabled(false);
        QVERIFY(button->grab().toImage() != plain);
        button->setEnabled(true);
    }

    // A box's context menu names a key beside an entry only where the box takes that key: none in the
    // question box, whose filter refuses Ctrl with a letter, while its entries still work; the farewell
    // window's boxes take every such key and name them all.
    void contextMenusNameOnlyKeysTheBoxTakes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("namesKeys");
        QTest::newRow("question") << "question" << false;
        QTest::newRow("farewell e-mail") << "email" << true;
        QTest::newRow("farewell message") << "message" << true;
    }
    // Opens a box's context menu with a synthetic mouse request at (5, 5) and reads each entry's
    // key name. Only the farewell boxes may name Ctrl keys. For the question box, choosing Paste
    // must insert the clipboard text unfiltered.
    void contextMenusNameOnlyKeysTheBoxTakes()
    {
        QFETCH(QString, box);
        QFETCH(bool, namesKeys);
        QWidget* target = nullptr;
        QWidget* receiver = nullptr;
        if (box == QLatin1String("question")) {
            target = ShownMain().txtName;
            // A scrolling text box takes its context menu request on its viewport, and the
            // farewell e-mail box takes it on the widget itself.
            receiver = form<frmMain>().txtName->viewport();
        } else if (box == QLatin1String("email")) {
            target = receiver = ShownActive<frmFarewell>().txtEmail;
        } else {
            target = ShownActive<frmFarewell>().txtMessage;
            receiver = form<frmFarewell>().txtMessage->viewport();
        }
        target->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("why 42?"));
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  receiver->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(receiver, &request);
        // The shown menu is the active popup; QPointer turns null if the menu is deleted.
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList keys;
        QAction* paste = nullptr;
        for (QAction* entry : menu->actions()) {
            const QString text = entry->text();
            // An entry's key name follows a tab in its text: "&Paste\tCtrl+V" gives "Ctrl+V".
            if (text.contains(QLatin1Char('\t')))
                keys << text.section(QLatin1Char('\t'), 1);
            if (text.startsWith(QLatin1String("&Paste")))
                paste = entry;
        }
        QVERIFY(paste);
        if (namesKeys) {
            QVERIFY2(keys.contains(QStringLiteral("Ctrl+V")), qPrintable(keys.join(u',')));
            QVERIFY2(keys.contains(QStringLiteral("Ctrl+A")), qPrintable(keys.join(u',')));
        } else {
            // No key name in the question box's menu may contain "Ctrl".
            QVERIFY2(keys.filter(QStringLiteral("Ctrl")).isEmpty(), qPrintable(keys.join(u',')));
        }
        if (box == QLatin1String("question")) {
            // Pasted text is not typed: it goes in as it is.
            form<frmMain>().txtName->clear();
            paste->trigger();
            QCOMPARE(form<frmMain>().txtName->toPlainText(), QStringLiteral("why 42?"));
        }
        // Closes the popup so it does not stay open into the next row.
        menu->close();
    }

    // A focused button keeps its flat face and shows a dotted rectangle inside its edge, however the
    // focus came: by Tab, or by a window opening with the button focused.
    void focusedButtonsKeepTheirFaceAndShowDots_data()
    {
        QTest::addColumn<bool>("reading");
        QTest::newRow("the reading button after Tab") << false;
        QTest::newRow("Back as the reading window opens") << true;
    }
    // Checks the focused button's grab pixel by pixel. The face must be the grey 224 and the dots
    // the button text colour, tracing a rectangle 4 pixels inside the edge.
    void focusedButtonsKeepTheirFaceAndShowDots()
    {
        QFETCH(bool, reading);
        QPushButton* button = nullptr;
        if (reading) {
            button = ShownReading(1).cmdBack;
        } else {
            frmMain& main = ShownMain();
            QTest::keyClick(main.txtName, Qt::Key_Tab);
            button = main.cmdCalculate;
        }
        QVERIFY(button->hasFocus());
        const QImage image = button->grab().toImage();
        const QRgb face = qRgb(224, 224, 224);
        const QRgb dot = button->palette().color(QPalette::ButtonText).rgb();
        if (image.devicePixelRatio() != 1.0) {
            // At a scale the edges fall between screen pixels; what must hold is that nothing tints the
            // face (the style's focus frame is blue), that the face is the button's grey, and that the
            // dots are there along the top.
            int faces = 0;
            bool dotsSeen = false;
            // The inset of 4 is scaled by the pixel ratio. At a ratio of 2, top is 8, so dots are
            // looked for in rows 7 to 9 between x = 8 and width minus 8, as any pixel with red
            // below 160.
            const int top = qRound(4 * image.devicePixelRatio());
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb seen = image.pixel(x, y);
                    // Every pixel must be a grey with red, green and blue equal; a tint would show
                    // a coloured focus frame.
                    QVERIFY2(qRed(seen) == qGreen(seen) && qGreen(seen) == qBlue(seen),
                             qPrintable(QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(seen, 8, 16)));
                    faces += seen == face;
                    if (std::abs(y - top) <= 1 && x > top && x < image.width() - top && qRed(seen) < 160)
                        dotsSeen = true;
                }
            // More than half of the pixels must be exactly the face grey.
            QVERIFY(faces > image.width() * image.height() / 2);
            QVERIFY(dotsSeen);
            return;
        }
        // Inside the black outline of the button Enter presses and the two-pixel raised edge.
        const QRect dots = image.rect().adjusted(4, 4, -4, -4);
        QStringList wrong;
        // Records a pixel that is wrong. A pixel on the rectangle may be face or dot; any other
        // pixel must be face.
        const auto expect = [&](int x, int y, bool onRectangle) {
            const QRgb seen = image.pixel(x, y);
            if (onRectangle ? (seen != face && seen != dot) : seen != face)
                wrong << QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(seen, 8, 16);
        };
        for (int x = dots.left(); x <= dots.right(); ++x)
            for (int y : {dots.top(), dots.bottom()}) {
                expect(x, y, true);
                // The face just outside and just inside the rectangle.
                expect(x, y == dots.top() ? y - 1 : y + 1, false);
                // At the corners the inner neighbour lies on a side of the rectangle, where a dot
                // may be, so only pixels strictly between the corners check it.
                if (x > dots.left() && x < dots.right())
                    expect(x, y == dots.top() ? y + 1 : y - 1, false);
            }
        for (int y = dots.top(); y <= dots.bottom(); ++y)
            for (int x : {dots.left(), dots.right()}) {
                expect(x, y, true);
                expect(x == dots.left() ? x - 1 : x + 1, y, false);
            }
        // Shows at most the first eight wrong pixels.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 8).join(u' ')));
        // Dots and face take turns along the edge.
        for (int x = dots.left(); x < dots.right(); ++x)
            QVERIFY2(image.pixel(x, dots.top()) != image.pixel(x + 1, dots.top()),
                     qPrintable(QString::number(x)));
    }

    // Opens a reading so that all three windows exist, then requires every window and every widget
    // inside it to refuse drops. A failure names the window, the widget and its class.
    void noWindowTakesDrops()
    {
        // Qt hands a drop to the widget under the pointer or its nearest ancestor that accepts drops.
        frmMain& main = ShownMain();
        main.txtName->setPlainText(QStringLiteral("Q"));
        main.cmdCalculate->click();
        // form<frmFarewell>() exists here because a reading loads the farewell window.
        const QWidget* windows[] = {&form<frmMain>(), &form<frmDisplay>(), &form<frmFarewell>()};
        for (const QWidget* window : windows) {
            QVERIFY(!window->acceptDrops());
            for (const QWidget* widget : window->findChildren<QWidget*>())
                QVERIFY2(!widget->acceptDrops(),
                         qPrintable(window->objectName() + QLatin1Char('/') + widget->objectName() +
                                    QLatin1Char(' ') +
                                    QString::fromLatin1(widget->metaObject()->className())));
        }
    }
};

LUMENFOLD_TEST_MAIN(QuestionWindowTest)
#include "test_question_window.moc"
