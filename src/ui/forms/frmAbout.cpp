/*
 * Builds the About dialog from a fixed control table, wires its OK button and two links, and runs
 * it as an application-modal dialog. The constructor creates the controls, places them with
 * Look::Apply, and then sets up accessibility, tab order and signal connections. ShowModal shows
 * the window and enters exec only while the window is still alive and not unloading. The close
 * box, OK and reject all end in Unload. HoldContent lets the FormLife base replace the client area
 * in the dialog's one-slot layout.
 */
#include "ui/forms/frmAbout.h"

#include "assets/ImageList.h"
#include "shell/Identity.h"
#include "shell/Steps.h"
#include "shell/modHelp.h"
#include "ui/controls/Accessible.h"
#include "ui/controls/CommandButton.h"
#include "ui/controls/Label.h"
#include "ui/forms/Texts.h"
#include "ui/look/Look.h"

#include <QCloseEvent>
#include <QLayout>
#include <QPointer>
#include <QVBoxLayout>

// The window flags ask only for a title bar, system menu and close button, so the dialog offers no
// minimise or maximise button.
frmAbout::frmAbout()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      FormLife(this, 472, 267, Qt::black)
{
    setObjectName(QStringLiteral("frmAbout"));
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(Client());
    // With a fixed size constraint the dialog takes the client area's size and cannot be resized.
    frame->setSizeConstraint(QLayout::SetFixedSize);
    setFont(Look::Verdana(8.25));
    QWidget* w = Client();

    picIcon = new PictureBox("picIcon", w);
    // The icon is fetched at the device pixel ratio of the screen the picture is on, so it stays
    // sharp on high-density screens.
    picIcon->SetPicture(Assets::AppIcon(picIcon->devicePixelRatioF()));
    picIcon->setFocusPolicy(Qt::StrongFocus);
    cmdOK = new CommandButton(QStringLiteral("&OK"), w);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    Line1 = new QFrame(w);
    Line1->setObjectName(QStringLiteral("Line1"));
    lblHomePage = new LinkLabel("lblHomePage", w);
    lblHomePage->setText(Texts::HomePageInvitation());
    Label3 =
        MakeLabel("Label3", w,
                  QStringLiteral("Home Business Opportunity. Start your own Internet business and make money "
                                 "online. Get this software fully branded for your website."));
    lblCobrand = new LinkLabel("lblCobrand", w);
    lblCobrand->setText(QStringLiteral("Click here for more details"));
    Label2 = MakeLabel("Label2", w, Identity::Title);
    Label1 =
        MakeLabel("Label1", w,
                  Identity::Name +
                      QStringLiteral(" is a divination software that displays a tarot card with its "
                                     "associated crystal. This reading can help you find a solution to your "
                                     "problem by acting as a guideline. ") +
                      Texts::RightsSentence());

    using namespace Look;
    // Colours shared by the rule, the offer text and the description in the table below.
    const QColor lightBlue(80, 174, 237);
    const QColor grey(192, 192, 192);
    // clang-format off
    Apply({
        {.control = picIcon,     .at = {8, 8, 32, 32}},
        {.control = cmdOK,       .at = {383, 240, 84, 23},  .font = Verdana(8.25, Bold),                    .back = grey},
        {.control = Line1,       .at = {0, 224, 472, 2},                                                    .back = lightBlue},
        {.control = lblHomePage, .at = {152, 128, 310, 13},                                                                    .fit = Fit::Text},
        {.control = Label3,      .at = {8, 160, 459, 29},   .font = Verdana(8.25, Bold), .fore = lightBlue},
        {.control = lblCobrand,  .at = {288, 200, 174, 13},                                                                    .fit = Fit::Text},
        {.control = Label2,      .at = {56, 16, 156, 16},   .font = Verdana(9.75, Bold), .fore = LinkText,                     .fit = Fit::Text},
        {.control = Label1,      .at = {16, 64, 443, 49},                                .fore = lightBlue},
    });
    // clang-format on

    picIcon->setAccessibleName(Identity::Name);
    // Each link is given the page it opens; its click handler below opens that same page through
    // Step.
    lblHomePage->LeadsTo(modHelp::HomePage);
    lblCobrand->LeadsTo(modHelp::FullBrandPage);
    // Screen readers read the texts top to bottom, then the rule and OK last, which does not match
    // the table order.
    Accessible::SetReadingOrder(w, {picIcon, Label2, Label1, lblHomePage, Label3, lblCobrand, Line1, cmdOK});
    // The icon follows OK in the tab order, and the keyboard starts on OK.
    setTabOrder(cmdOK, picIcon);
    cmdOK->setFocus();
    PutLinksLastInTabOrder(cmdOK);
    // Said when the window comes: a screen reader reads the window's texts then, but not its links.
    setAccessibleDescription(lblHomePage->text() + QStringLiteral(", link. ") + lblCobrand->text() +
                             QStringLiteral(", link."));

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(lblHomePage, &LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);
    connect(lblCobrand, &LinkLabel::clicked, this, &frmAbout::lblCobrand_Click);
}

void frmAbout::ShowModal(QWidget* opener)
{
    // Guarded pointer, so the opener can be checked after exec even if it was destroyed while the
    // dialog ran.
    QPointer<QWidget> owner(opener);
    // Owned by the opener (transient for it): above it, and minimised or restored only with it.
    if (opener)
        setParent(opener, windowFlags());
    setWindowModality(Qt::ApplicationModal);
    // Show can end in this window being unloaded or deleted, so exec is entered only if it is
    // still there and is not unloading.
    QPointer<frmAbout> self(this);
    Show();
    if (self && !IsUnloading())
        exec();
    // Without a window manager nobody hands the keyboard back when a window goes away.
    if (owner && owner->isVisible())
        owner->activateWindow();
}

void frmAbout::closeEvent(QCloseEvent* event)
{
    // A close from the window manager goes through the same Unload path as OK.
    Unload();
    event->accept();
}

void frmAbout::HoldContent(QWidget* content)
{
    // The dialog's layout holds one widget: the client area, then the view onto it.
    delete layout()->takeAt(0);
    layout()->addWidget(content);
}

void frmAbout::cmdOK_Click()
{
    Unload();
}

void frmAbout::lblHomePage_Click()
{
    Step(modHelp::OpenHomePage);
}

void frmAbout::lblCobrand_Click()
{
    Step(modHelp::OpenFullBrandPage);
}
