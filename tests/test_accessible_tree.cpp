// What a screen reader finds in each window's tree: links that open their page, panels that are named
// groupings rather than windows, texts readable through the text interface, the controls in reading
// order, only what is on screen reported as showing, and the reading said by the window that shows it.
#include "reading/modLumenfold.h"
#include "shell/Sites.h"
#include "support/TestEnvironment.h"
#include "support/WindowTestSupport.h"
#include "ui/forms/Texts.h"
#include "ui/forms/frmAbout.h"
#include "ui/forms/frmDisplay.h"
#include "ui/forms/frmFarewell.h"
#include "ui/forms/frmMain.h"

#include <QAccessible>
#include <QTimer>

namespace
{

QAccessibleInterface* Face(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Every interface below the window, depth first in the order a reader walks them.
QList<QAccessibleInterface*> Tree(QAccessibleInterface* node)
{
    QList<QAccessibleInterface*> all;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i)) {
            all << child;
            all << Tree(child);
        }
    return all;
}

QStringList ChildNames(QWidget* container)
{
    QStringList names;
    QAccessibleInterface* face = Face(container);
    for (int i = 0; i < face->childCount(); ++i)
        names << face->child(i)->text(QAccessible::Name);
    return names;
}

QString Read(QWidget* widget)
{
    QAccessibleTextInterface* text = Face(widget)->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

} // namespace

class AccessibleTreeTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<StandInDesktop> desktop;

private slots:
    void init() { desktop = std::make_unique<StandInDesktop>(); }
    void cleanup() { desktop.reset(); }

    // Every window: no control below the window claims a window's role, and each link is a link to
    // its page, focusable where it is a Tab stop.
    void rolesInEveryWindow()
    {
        frmMain& main = ShownActive<frmMain>();
        frmDisplay& display = ShownReading(3);
        frmFarewell& farewell = ShownActive<frmFarewell>();
        frmAbout& about = form<frmAbout>();
        about.show();
        for (QWidget* window : std::initializer_list<QWidget*>{&main, &display, &farewell, &about}) {
            int links = 0;
            for (QAccessibleInterface* node : Tree(Face(window))) {
                QVERIFY2(node->role() != QAccessible::Border && node->role() != QAccessible::Window,
                         qPrintable(window->objectName() + ": " + node->object()->objectName()));
                if (node->role() != QAccessible::Link)
                    continue;
                ++links;
                auto* link = qobject_cast<LinkLabel*>(node->object());
                QVERIFY(link);
                QCOMPARE(node->text(QAccessible::Value), link->Address());
                QCOMPARE(bool(node->state().focusable), link->focusPolicy() != Qt::NoFocus);
                QCOMPARE(node->actionInterface()->actionNames(),
                         QStringList{QAccessibleActionInterface::pressAction()});
            }
            QVERIFY2(links > 0, qPrintable(window->objectName()));
        }
        QCOMPARE(Face(about.Line1)->role(), QAccessible::Separator);
    }

    void panelsAreNamedByTheirCaption()
    {
        frmMain& main = form<frmMain>();
        frmFarewell& farewell = form<frmFarewell>();
        // clang-format off
        const QList<QPair<QWidget*, QString>> panels{
            {main.Frame1,       "Enter Your Question"},
            {farewell.Frame2,   "Refer A Friend"},
            {farewell.Frame6,   "Download Orrisel Softwares"},
            {main.fraFullBrand, QString()},
        };
        // clang-format on
        for (const auto& [panel, caption] : panels) {
            QCOMPARE(Face(panel)->role(), QAccessible::Grouping);
            QCOMPARE(Face(panel)->text(QAccessible::Name), caption);
        }
    }

    // The press answers at once; the page opens on the next turn of the event loop.
    void activatingALinkOpensItsPage()
    {
        frmMain& main = ShownActive<frmMain>();
        const QList<QPair<LinkLabel*, QString>> links{{main.Label14, modHelp::HomePage},
                                                      {main.lblFullBrand, modHelp::FullBrandPage},
                                                      {main.lblCobrand, modHelp::CoBrandPage}};
        for (const auto& [link, page] : links) {
            desktop->urls.clear();
            Face(link)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QVERIFY(desktop->urls.isEmpty());
            QTRY_COMPARE(desktop->urls, QStringList{page});
        }
    }

    // The two offers share one place; the one underneath is not on screen.
    void onlyTheOfferInFrontIsShowing()
    {
        frmMain& main = ShownActive<frmMain>();
        for (LinkLabel* front : {main.lblCobrand, main.lblFullBrand}) {
            front->raise();
            LinkLabel* under = front == main.lblCobrand ? main.lblFullBrand : main.lblCobrand;
            QVERIFY(!Face(front)->state().offscreen);
            QVERIFY(Face(under)->state().offscreen);
        }
    }

    void questionBoxAloneHasTheFocus()
    {
        frmMain& main = ShownActive<frmMain>();
        QVERIFY(main.txtName->hasFocus());
        QStringList focused;
        for (QAccessibleInterface* node : Tree(Face(&main)))
            if (node->state().focused)
                focused << node->object()->objectName();
        QCOMPARE(focused, QStringList{"txtName"});
    }

    void readingWindowInReadingOrder()
    {
        frmDisplay& display = ShownReading(1);
        QCOMPARE(ChildNames(display.Frame2->parentWidget()),
                 (QStringList{display.Label14->text(), "ZK Lumenfold", "", "", ""}));
        QAccessibleInterface* client = Face(display.Frame2->parentWidget());
        QCOMPARE(client->indexOfChild(Face(display.Frame2)), 2);
        QCOMPARE(client->indexOfChild(Face(display.Frame1)), 3);
        QCOMPARE(client->indexOfChild(Face(display.Frame5)), 4);
        QCOMPARE(client->child(2)->object(), display.Frame2);
        const QString meaning = modLumenfold::CardMeanings[1];
        const QString description = modLumenfold::CrystalDescriptions[1];
        QCOMPARE(ChildNames(display.Frame2),
                 (QStringList{"Tarot Card", modLumenfold::CardNames[1], "More About the Tarot Card", meaning,
                              modLumenfold::CardNames[1]}));
        QCOMPARE(ChildNames(display.Frame1),
                 (QStringList{"Associated Crystal", modLumenfold::CrystalNames[1], "More About the Crystal",
                              description, modLumenfold::CrystalNames[1]}));
        QCOMPARE(ChildNames(display.Frame5).mid(1), (QStringList{"Exit", "Back"}));
    }

    void readingTextsAndHeadings()
    {
        frmDisplay& display = ShownReading(7);
        QCOMPARE(Read(display.lblTarotCard), modLumenfold::CardNames[7]);
        QCOMPARE(Read(display.lblMoreAboutTarotCard), modLumenfold::CardMeanings[7]);
        QCOMPARE(Read(display.lblGems), modLumenfold::CrystalNames[7]);
        QCOMPARE(Read(display.lblMoreAboutgems), modLumenfold::CrystalDescriptions[7]);
        QCOMPARE(Read(display.Label1), QStringLiteral("Tarot Card"));

        const QList<QPair<QLabel*, QLabel*>> headings{{display.Label1, display.lblTarotCard},
                                                      {display.Label3, display.lblMoreAboutTarotCard},
                                                      {display.Label7, display.lblGems},
                                                      {display.Label5, display.lblMoreAboutgems}};
        for (const auto& [heading, text] : headings) {
            const auto labels = Face(heading)->relations(QAccessible::Labelled);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.front().first->object(), text);
            const auto labelledBy = Face(text)->relations(QAccessible::Label);
            QCOMPARE(labelledBy.size(), 1);
            QCOMPARE(labelledBy.front().first->object(), heading);
        }

        // The window says the card by its caption and its meaning, then the crystal by its caption and
        // its description.
        const QString said = Face(&display)->text(QAccessible::Description);
        const QStringList parts{"Tarot Card: " + modLumenfold::CardNames[7] + ". ",
                                modLumenfold::CardMeanings[7].left(40),
                                " Associated Crystal: " + modLumenfold::CrystalNames[7] + ". ",
                                modLumenfold::CrystalDescriptions[7].left(40)};
        qsizetype at = 0;
        for (const QString& part : parts) {
            const qsizetype found = said.indexOf(part, at);
            QVERIFY2(found >= at, qPrintable(part + " in " + said));
            at = found + part.size();
        }
        QVERIFY(said.startsWith(parts.front()));
    }

    // Each one-line box offers its text as one run of plain text from the first character to the
    // last (a reader reads a line by its runs), and says where each character is drawn.
    void lineBoxesReadWhole()
    {
        frmFarewell& farewell = ShownActive<frmFarewell>();
        const QString typed = QStringLiteral("me@ex.org");
        for (QLineEdit* box :
             {farewell.txtName, farewell.txtEmail, farewell.txtFriendName, farewell.txtFriendEmail}) {
            box->setFocus(Qt::TabFocusReason);
            box->setText(typed);
            QAccessibleTextInterface* text = Face(box)->textInterface();
            QVERIFY2(text, qPrintable(box->objectName()));
            QCOMPARE(Face(box)->role(), QAccessible::EditableText);
            QCOMPARE(Face(box)->text(QAccessible::Value), typed);
            for (int offset : {0, 4, int(typed.size()) - 1, int(typed.size())}) {
                int start = -1, end = -1;
                text->attributes(offset, &start, &end);
                QCOMPARE(start, 0);
                QCOMPARE(end, int(typed.size()));
            }
            int start = -1, end = -1;
            QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), typed);
            QCOMPARE(text->characterCount(), int(typed.size()));
            QRect previous;
            for (int i = 0; i < typed.size(); ++i) {
                const QRect drawn = text->characterRect(i);
                QVERIFY2(drawn.width() > 0 && drawn.height() > 0, qPrintable(QString::number(i)));
                QVERIFY(QRect(box->mapToGlobal(QPoint()), box->size()).contains(drawn.center()));
                if (i > 0)
                    QVERIFY(drawn.left() >= previous.right());
                QCOMPARE(text->offsetAtPoint(drawn.center()), i);
                previous = drawn;
            }
        }
    }

    // A text label is read by its lines as drawn: the lines cover its text end to end without a line
    // break in them, each lies on one row of the label, below the one before, and each character is
    // found where the label draws it.
    void labelsReadByTheirDrawnLines()
    {
        frmDisplay& display = ShownReading(7);
        frmFarewell& farewell = ShownActive<frmFarewell>();
        for (QLabel* label :
             {static_cast<QLabel*>(display.lblMoreAboutTarotCard),
              static_cast<QLabel*>(display.lblMoreAboutgems), farewell.Label2, farewell.Label3}) {
            const QString name = label->objectName();
            QAccessibleTextInterface* text = Face(label)->textInterface();
            const int count = text->characterCount();
            QCOMPARE(count, int(label->text().size()));
            const QRect drawnOn(label->mapToGlobal(QPoint()), label->size());
            QStringList lines;
            int previousTop = -1;
            for (int offset = 0; offset < count;) {
                int start = -1, end = -1;
                const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
                QCOMPARE(start, offset);
                QVERIFY2(end > start && !line.contains(QLatin1Char('\n')), qPrintable(name + ": " + line));
                const int top = text->characterRect(start).top();
                QVERIFY2(top > previousTop, qPrintable(name + ": " + line));
                for (int i = start; i < end; ++i) {
                    const QRect drawn = text->characterRect(i);
                    QCOMPARE(drawn.top(), top);
                    QVERIFY2(drawnOn.contains(drawn.center()), qPrintable(name + " " + QString::number(i)));
                    if (!line.at(i - start).isSpace())
                        QCOMPARE(text->offsetAtPoint(drawn.center()), i);
                }
                if (!lines.isEmpty()) {
                    int before = -1, beforeEnd = -1;
                    QCOMPARE(text->textBeforeOffset(start, QAccessible::LineBoundary, &before, &beforeEnd),
                             lines.last());
                }
                lines << line;
                previousTop = top;
                offset = end;
            }
            QVERIFY2(lines.size() > 1, qPrintable(name));
            QCOMPARE(lines.join(QString()),
                     QString(label->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
            QVERIFY(text->characterRect(count).isEmpty());
            QCOMPARE(text->offsetAtPoint(label->mapToGlobal(QPoint(-2, -2))), -1);
        }
        // The promotion's second paragraph starts a line of its own.
        const QString second = QStringLiteral("All our programs");
        QAccessibleTextInterface* promotion = Face(farewell.Label3)->textInterface();
        int start = -1, end = -1;
        const int at = int(farewell.Label3->text().indexOf(second));
        QVERIFY(promotion->textAtOffset(at, QAccessible::LineBoundary, &start, &end).startsWith(second));
    }

    // The forum check box is a link: the program clears each tick at once, yet a screen reader finds it
    // ticked until it has had time to say so, and clear after that.
    void forumTickReadAsATick()
    {
        frmFarewell& farewell = ShownActive<frmFarewell>();
        QAccessibleInterface* box = Face(farewell.Check1);
        QCOMPARE(box->role(), QAccessible::CheckBox);
        QCOMPARE(box->text(QAccessible::Name), Texts::VisitForumInvitation());
        QVERIFY(box->state().checkable && !box->state().checked);
        farewell.Check1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(farewell.Check1, Qt::Key_Space);
        QTRY_VERIFY(!farewell.Check1->isChecked());
        QCOMPARE(desktop->urls.size(), 1);
        QVERIFY(box->state().checked);
        QTRY_VERIFY_WITH_TIMEOUT(!box->state().checked, 5000);
        QVERIFY(!farewell.Check1->isChecked());
    }

    // A sent referral is said by a notice that nothing on the window shows; the keyboard stays put.
    void sentReferralSaidByANotice()
    {
        frmFarewell& farewell = ShownActive<frmFarewell>();
        farewell.txtName->setText(QStringLiteral("Ann"));
        farewell.txtEmail->setText(QStringLiteral("a@b.c"));
        farewell.txtFriendName->setText(QStringLiteral("Bo"));
        farewell.txtFriendEmail->setText(QStringLiteral("b@c.d"));
        const QList<QWidget*> before = farewell.findChildren<QWidget*>();
        farewell.cmdSubmit->setFocus(Qt::TabFocusReason);
        farewell.cmdSubmit->click();
        QCOMPARE(desktop->urls.size(), 1);
        QCOMPARE(farewell.focusWidget(), farewell.cmdSubmit);
        QList<QAccessibleInterface*> notices;
        for (QAccessibleInterface* node : Tree(Face(&farewell)))
            if (node->role() == QAccessible::Notification)
                notices << node;
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.front()->text(QAccessible::Name),
                 QStringLiteral("Referral opened in your web browser."));
        QVERIFY(notices.front()->state().invisible);
        auto* notice = static_cast<QWidget*>(notices.front()->object());
        QVERIFY(!before.contains(notice) && notice->isHidden() && notice->focusPolicy() == Qt::NoFocus);
        // A second referral says it again through the same notice.
        farewell.cmdSubmit->click();
        QCOMPARE(desktop->urls.size(), 2);
        QCOMPARE(farewell.findChildren<QWidget*>().size(), before.size() + 1);
    }

    // Entries that open a modal window give their answer first and do the work on the next turn.
    void menuEntriesAnswerBeforeTheirModalWindow()
    {
        frmMain& main = ShownActive<frmMain>();
        main.mnuMayan->trigger();
        QVERIFY(desktop->messages.empty());
        QTRY_COMPARE(desktop->MessageTexts(), QStringList{QStringLiteral("Please Enter  Your Question !")});

        bool sawAbout = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&sawAbout] {
            if (isLoaded<frmAbout>()) {
                sawAbout = true;
                unload<frmAbout>();
            }
        });
        poll.start(10);
        main.mnuAbout->trigger();
        QVERIFY(!isLoaded<frmAbout>());
        QTRY_VERIFY(sawAbout);
    }
};

LUMENFOLD_TEST_MAIN(AccessibleTreeTest)
#include "test_accessible_tree.moc"
