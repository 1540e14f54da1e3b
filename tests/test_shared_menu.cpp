// The menu bar and links the question window and the reading window share, each check run over both
// windows: the bar's entries, the pages they open, their access keys, the entry that cannot be chosen,
// and About, modal over whichever window opened it.
#include "support/Modal.h"
#include "support/TestEnvironment.h"
#include "support/WindowTestSupport.h"

#include "reading/modLumenfold.h"
#include "shell/Sites.h"
#include "ui/forms/MainForm.h"
#include "ui/forms/frmAbout.h"
#include "ui/forms/frmDisplay.h"
#include "ui/forms/frmFarewell.h"
#include "ui/forms/frmMain.h"

#include <QMenuBar>

namespace
{

// Which selects the window a check runs over; EachWindow makes one data row for each value.
enum class Which { Question, Reading };

const char* NameOf(Which which)
{
    return which == Which::Question ? "question window" : "reading window";
}

// The window shown and active, with a question typed; for the reading window, the question window asks for
// the reading of index 10.
MainForm& Open(Which which)
{
    if (which == Which::Reading)
        return ShownReading(10);
    frmMain& main = ShownActive<frmMain>();
    // The typed text is what Content reads back, so aboutLeavesTheWindowAlone can show that About
    // did not change it.
    main.txtName->setPlainText(QStringLiteral("WHY"));
    return main;
}

// What the window shows that a menu entry must leave alone: the question typed, or the reading.
QString Content(Which which)
{
    if (which == Which::Question)
        return form<frmMain>().txtName->toPlainText();
    const frmDisplay& display = form<frmDisplay>();
    // The card and the gems are joined with a slash, so a change to either one shows up in a
    // single comparison.
    return display.lblTarotCard->text() + u'/' + display.lblGems->text();
}

QStringList Captions(const QList<QAction*>& entries)
{
    QStringList captions;
    // Separators appear as "-", so the expected lists at 607 and 609 show where they fall; other
    // entries keep the & that marks their access key.
    for (const QAction* entry : entries)
        captions << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    return captions;
}

} // namespace

// Needed so that Which can be a test data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Which)

class SharedMenuTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<StandInDesktop> desktop;

    // Shared by the _data functions whose checks only vary by window: one "which" column, one row
    // per window named by NameOf.
    static void EachWindow()
    {
        QTest::addColumn<Which>("which");
        for (Which which : {Which::Question, Which::Reading})
            QTest::newRow(NameOf(which)) << which;
    }

private slots:
    void init() { desktop = std::make_unique<StandInDesktop>(); }
    void cleanup() { desktop.reset(); }

    void barAndHelpMenu_data() { EachWindow(); }
    void barAndHelpMenu()
    {
        QFETCH(Which, which);
        MainForm& window = Open(which);
        QCOMPARE(Captions(window.menuBar()->actions()),
                 (QStringList{"&File", "&Help", "&Donate", "Make Money &Online"}));
        QCOMPARE(Captions(window.mnuHelp->actions()),
                 (QStringList{"&Online Help", "&Visit Us Online", "-", "Check for Software &Update", "-",
                              "&About Software"}));
    }

    void pagesOpen_data()
    {
        QTest::addColumn<Which>("which");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("address");
        using namespace modHelp;
        // One entry per control the two windows share: the row's label, the control's objectName,
        // and the page it must open.
        const struct {
            const char* what;
            const char* control;
            QString address;
        } shared[] = {
            // clang-format off
            {"Help > Online Help",               "mnuOnline",  ProductSite + "/zk-free-lumenfold-help.html"},
            {"Help > Visit Us Online",           "mnuVisit",   MainSite},
            {"Help > Check for Software Update", "mnuUpdate",  ProductSite + "/download-zk-free-lumenfold.html"},
            {"Donate",                           "mnuDonate",  HelpSite + "/donate.html"},
            {"forum link",                       "Label14",    MainSite},
            {"co-branding",                      "lblCobrand", HelpSite + "/co-brand.html"},
            // clang-format on
        };
        // Six shared controls over two windows give twelve rows; the full-branding row makes
        // thirteen.
        for (Which which : {Which::Question, Which::Reading})
            for (const auto& row : shared)
                QTest::addRow("%s, %s", NameOf(which), row.what) << which << row.control << row.address;
        // The full-branding offer is the question window's own.
        QTest::newRow("question window, full-branding offer")
            << Which::Question << "lblFullBrand" << HelpSite + "/fully-branded.html";
    }
    void pagesOpen()
    {
        QFETCH(Which, which);
        QFETCH(QString, control);
        QFETCH(QString, address);
        MainForm& window = Open(which);
        // Menu entries are found as actions and triggered; links are widgets and are clicked with
        // the mouse.
        if (auto* action = window.findChild<QAction*>(control))
            action->trigger();
        else
            QTest::mouseClick(window.findChild<QWidget*>(control), Qt::LeftButton);
        // Exactly one page must open, the expected one, and the window must stay shown after it.
        QCOMPARE(desktop->urls, QStringList{address});
        QVERIFY(window.isVisible());
    }

    void accessKeysOpenMenusAndDonate_data() { EachWindow(); }
    void accessKeysOpenMenusAndDonate()
    {
        QFETCH(Which, which);
        MainForm& window = Open(which);
        // Donate has no menu of its own, so its access key opens the page at once.
        QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(desktop->urls, QStringList{modHelp::HelpSite + "/donate.html"});
        QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(window.mnuFile->isVisible());
        // The first Escape closes the File menu and the second takes the keyboard off the bar, so
        // Alt+H then starts from the window.
        QTest::keyClick(window.mnuFile, Qt::Key_Escape);
        QTest::keyClick(window.mnuFile, Qt::Key_Escape);
        QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(window.mnuHelp->isVisible());
        QTest::keyClick(window.mnuHelp, Qt::Key_Escape);
    }

    // The bar with the keyboard shows it: its first entry is drawn marked after a lone Alt and after
    // Esc out of an open menu; Alt or Esc leaves it unmarked, with the keyboard back where it was. F10
    // opens the first menu.
    void menuBarShowsWhenItHasTheKeyboard_data() { EachWindow(); }
    void menuBarShowsWhenItHasTheKeyboard()
    {
        QFETCH(Which, which);
        MainForm& window = Open(which);
        QMenuBar* bar = window.menuBar();
        // The widget that has the keyboard before the bar takes it; every path below must bring
        // the keyboard back to it.
        QWidget* home = QApplication::focusWidget();
        QVERIFY(home && home != bar);
        const QRect first = bar->actionGeometry(window.mnuFile->menuAction());
        // The first entry's own rectangle is grabbed, so "marked" means its drawing differs from
        // the plain grab taken here.
        const auto drawn = [&] { return bar->grab(first).toImage(); };
        const QImage plain = drawn();

        // A lone Alt press and release gives the bar the keyboard with File as its active entry.
        QTest::keyClick(home, Qt::Key_Alt);
        QCOMPARE(QApplication::focusWidget(), bar);
        QCOMPARE(bar->activeAction(), window.mnuFile->menuAction());
        QVERIFY2(drawn() != plain, "the first entry is marked");
        QTest::keyClick(bar, Qt::Key_Alt);
        QCOMPARE(QApplication::focusWidget(), home);
        QCOMPARE(drawn(), plain);

        QTest::keyClick(home, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(window.mnuFile->isVisible());
        // After Escape out of the open menu, the bar keeps the keyboard and the entry stays marked
        // until the second Escape at 700.
        QTest::keyClick(window.mnuFile, Qt::Key_Escape);
        QTRY_VERIFY(!window.mnuFile->isVisible());
        QCOMPARE(QApplication::focusWidget(), bar);
        QVERIFY2(drawn() != plain, "the entry whose menu closed is marked");
        QTest::keyClick(bar, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), home);
        QCOMPARE(drawn(), plain);

        // F10 opens the first menu directly; two Escapes then bring the keyboard back home.
        QTest::keyClick(home, Qt::Key_F10);
        QTRY_VERIFY(window.mnuFile->isVisible());
        QTest::keyClick(window.mnuFile, Qt::Key_Escape);
        QTest::keyClick(bar, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), home);
    }

    void makeMoneyCannotBeActivated_data() { EachWindow(); }
    void makeMoneyCannotBeActivated()
    {
        QFETCH(Which, which);
        MainForm& window = Open(which);
        // The entry stays on the bar but disabled; neither its access key nor a click at its
        // centre may open a page.
        QVERIFY(!window.mnuMakeMoney->isEnabled());
        QVERIFY(window.mnuMakeMoney->isVisible());
        QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
        QMenuBar* bar = window.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(window.mnuMakeMoney).center());
        QVERIFY(desktop->urls.isEmpty());
    }

    void aboutLeavesTheWindowAlone_data() { EachWindow(); }
    void aboutLeavesTheWindowAlone()
    {
        QFETCH(Which, which);
        MainForm& window = Open(which);
        const QString before = Content(which);
        QString modal;
        // WithModal opens About through the window's own entry and runs this while it is shown;
        // the object name of the active modal widget is recorded before OK closes it.
        const ModalSeen seen = WithModal<frmAbout>(window.mnuAbout, [&modal](frmAbout& about) {
            QWidget* up = QApplication::activeModalWidget();
            modal = up ? up->objectName() : QString();
            about.cmdOK->click();
        });
        QVERIFY(seen.opened);
        QCOMPARE(modal, QStringLiteral("frmAbout"));
        QVERIFY(!seen.stillOpen);
        // Closing with OK must unload About as well as hide it.
        QVERIFY(!isLoaded<frmAbout>());
        QCOMPARE(Content(which), before);
        QVERIFY(window.isVisible());
        // The reading asked for at index 10 must still show the same card after About closes.
        if (which == Which::Reading)
            QCOMPARE(form<frmDisplay>().lblTarotCard->text(), QStringLiteral("Wheel"));
    }
};

LUMENFOLD_TEST_MAIN(SharedMenuTest)
#include "test_shared_menu.moc"
