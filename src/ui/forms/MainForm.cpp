/*
 * Builds the main window's shell: a black client area in Verdana, a File menu, a Help menu and two
 * actions placed straight on the bar, plus a link label in the client area. Each menu entry and
 * the label connect to a handler that passes one modHelp action to Step. About alone is connected
 * queued and opens modal over this window. The caller names the two Help separators and chooses
 * the extra title-bar buttons.
 */
#include "ui/forms/MainForm.h"

#include "shell/Desktop.h"
#include "shell/Steps.h"
#include "shell/modHelp.h"
#include "ui/controls/MenuBar.h"
#include "ui/forms/Texts.h"
#include "ui/forms/frmAbout.h"

#include <QMenuBar>

MainForm::MainForm(int clientWidth, int clientHeight, Qt::WindowFlags extraButtons,
                   const char* firstHelpSeparator, const char* secondHelpSeparator)
    : Form(clientWidth, clientHeight, Qt::black, extraButtons)
{
    setFont(Look::Verdana(8.25));

    // Set before any menu is added, so that menuBar() below returns this bar rather than making a
    // default one.
    setMenuBar(new MenuBar(this));
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = AddEntry(mnuHelp, "mnuOnline", QStringLiteral("&Online Help"));
    mnuVisit = AddEntry(mnuHelp, "mnuVisit", QStringLiteral("&Visit Us Online"));
    AddSeparator(mnuHelp, firstHelpSeparator);
    mnuUpdate = AddEntry(mnuHelp, "mnuUpdate", QStringLiteral("Check for Software &Update"));
    AddSeparator(mnuHelp, secondHelpSeparator);
    mnuAbout = AddEntry(mnuHelp, "mnuAbout", QStringLiteral("&About Software"));
    // Donate and Make Money are actions on the bar itself, not menus: choosing them triggers them
    // directly.
    mnuDonate = menuBar()->addAction(QStringLiteral("&Donate"));
    mnuDonate->setObjectName(QStringLiteral("mnuDonate"));
    mnuMakeMoney = menuBar()->addAction(QStringLiteral("Make Money &Online"));
    mnuMakeMoney->setObjectName(QStringLiteral("mnuMakeMoney"));
    mnuMakeMoney->setEnabled(false); // created unavailable and never made available
    // A child of the client area, so it is placed among the controls; Label14At gives its row.
    Label14 = new LinkLabel("Label14", Client());
    Label14->setText(Texts::ForumInvitation());
    Label14->LeadsTo(modHelp::HomePage);

    connect(mnuOnline, &QAction::triggered, this, &MainForm::mnuOnline_Click);
    connect(mnuVisit, &QAction::triggered, this, &MainForm::mnuVisit_Click);
    connect(mnuUpdate, &QAction::triggered, this, &MainForm::mnuUpdate_Click);
    // Queued: About is modal, and whoever chose the entry (a screen reader too) gets its answer first.
    connect(mnuAbout, &QAction::triggered, this, &MainForm::mnuAbout_Click, Qt::QueuedConnection);
    connect(mnuDonate, &QAction::triggered, this, &MainForm::mnuDonate_Click);
    connect(mnuMakeMoney, &QAction::triggered, this, &MainForm::mnuMakeMoney_Click);
    connect(Label14, &LinkLabel::clicked, this, &MainForm::Label14_Click);
}

// Only x comes from the caller; the row starts at the top, 331 wide.
Look::Row MainForm::Label14At(int x) const
{
    // Two lines at this width; the height is what they need.
    return {.control = Label14, .at = {x, 0, 331, 26}, .align = Look::Centred, .fit = Look::Fit::Height};
}

void MainForm::AddSeparator(QMenu* menu, const char* name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

// The entry is returned so the constructor can keep it and connect it.
QAction* MainForm::AddEntry(QMenu* menu, const char* name, const QString& caption)
{
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(QString::fromLatin1(name));
    return entry;
}

void MainForm::mnuOnline_Click()
{
    Step(modHelp::OpenOnlineHelp);
}
void MainForm::mnuVisit_Click()
{
    Step(modHelp::OpenHomePage);
}
// The label and Visit Us Online open the same page.
void MainForm::Label14_Click()
{
    Step(modHelp::OpenHomePage);
}
void MainForm::mnuUpdate_Click()
{
    Step(modHelp::OpenDownloadPage);
}
void MainForm::mnuAbout_Click()
{
    // form<frmAbout>() builds and loads the About window on first use, then reuses that instance.
    Step([this] { form<frmAbout>().ShowModal(this); });
}
void MainForm::mnuDonate_Click()
{
    Step(modHelp::OpenDonatePage);
}
void MainForm::mnuMakeMoney_Click()
{
    Step(modHelp::OpenFullBrandPage);
}
