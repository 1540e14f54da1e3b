/*
 * Builds the question window, lays out its controls through one Look::Apply table, and wires the
 * button, the menu entries, the two offer links and the question box's key filter. Asking for a
 * reading first checks that the question is not empty. It then runs four Steps in order: draw a
 * reading index, show that reading in the display window, hide this window, and load the farewell
 * window hidden. Unloading this window shows the farewell window. A one-time filter on the client
 * area catches the first paint so the picture decoder can be made ready.
 */
#include "ui/forms/frmMain.h"

#include "reading/modLumenfold.h"
#include "shell/Desktop.h"
#include "shell/Steps.h"
#include "shell/modHelp.h"
#include "ui/controls/Accessible.h"
#include "ui/controls/CommandButton.h"
#include "ui/controls/KeyCodes.h"
#include "ui/controls/KeyPress.h"
#include "ui/controls/Label.h"
#include "ui/forms/Texts.h"
#include "ui/forms/frmDisplay.h"
#include "ui/forms/frmFarewell.h"
#include "ui/look/Look.h"

#include <QTimer>

namespace
{

// It goes through Look::LabelCaption like the other captions; it holds no '&', so it shows
// unchanged.
const QString FullBrandCaption = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. Get this "
    "software fully branded for your website. Click here for more details.");

} // namespace

frmMain::frmMain()
    : MainForm(547, 298, {}, "mnuSep1", "mnuSep2"), IMGGems(Assets::MakeCrystalSet()),
      IMGCard(Assets::MakeCardSet())
{
    setObjectName(QStringLiteral("frmMain"));
    // Every control named in the Apply table below must be made before that call runs, since a
    // null member there stops the program with qFatal.
    QWidget* w = Client();
    fraFullBrand = new FrameBox("fraFullBrand", w, FrameBox::Edge::Standard);
    lblFullBrand = new LinkLabel("lblFullBrand", fraFullBrand);
    lblFullBrand->setText(Look::LabelCaption(FullBrandCaption));
    lblCobrand = new LinkLabel("lblCobrand", fraFullBrand, HandCursor::Monochrome);
    lblCobrand->setText(Look::LabelCaption(Texts::CoBrandCaption()));
    Frame1 = new FrameBox("Frame1", w, FrameBox::Edge::Flat, QStringLiteral("Enter Your Question"));
    txtName = new TextBox(Frame1);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtName->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With this set, Tab leaves the box for cmdCalculate instead of typing a tab character.
    txtName->setTabChangesFocus(true);
    // Dropped text would bypass the key filter: neither the box nor its inner area takes drops.
    txtName->setAcceptDrops(false);
    txtName->viewport()->setAcceptDrops(false);
    cmdCalculate = MakeButton("cmdCalculate", w, QStringLiteral("Get My &Lumenfold Reading"));
    Label2 =
        MakeLabel("Label2", w,
                  QStringLiteral("Take a deep breath and think calmly about the problem on hand. Let the "
                                 "Lumenfold help you find a solution."));

    using namespace Look;
    // clang-format off
    Apply({
        {.control = fraFullBrand, .at = {2, 240, 543, 57},                                                .back = Black},
        {.control = lblFullBrand, .at = {8, 11, 527, 41},                                                 .back = Black,     .align = Centred},
        {.control = lblCobrand,   .at = {8, 11, 527, 41},                                                 .back = Black,     .align = Centred},
        {.control = Frame1,       .at = {104, 112, 321, 81}, .font = Verdana(9, Bold),    .fore = Banner, .back = LightGrey},
        {.control = txtName,      .at = {16, 24, 292, 43},   .font = Verdana(8.25),       .fore = White,  .back = Banner,    .border = Border::Flat},
        {.control = cmdCalculate, .at = {104, 208, 321, 25}, .font = Verdana(8.25, Bold),                 .back = LightGrey},
        {.control = Label2,       .at = {8, 48, 533, 33},    .font = Verdana(9.75, Bold), .fore = White,  .back = Banner,    .align = Centred},
        Label14At(108),
    });
    // clang-format on

    mnuMayan = AddEntry(mnuFile, "mnuMayan", QStringLiteral("Get My &Lumenfold Reading"));
    AddSeparator(mnuFile, "mnuSep3");
    mnuExit = AddEntry(mnuFile, "mnuExit", QStringLiteral("E&xit"));

    Accessible::SetReadingOrder(w, {Label14, Label2, Frame1, cmdCalculate, fraFullBrand});
    Accessible::SetReadingOrder(fraFullBrand, {lblFullBrand, lblCobrand});
    setTabOrder(txtName, cmdCalculate);
    // The window opens with the keyboard in the question box, so typing can start at once.
    txtName->setFocus();
    PutLinksLastInTabOrder(txtName);
    // As the table lays them, the full-branding offer lies in front of the co-branding one until
    // start-up draws which comes first: neither eye nor keyboard reaches the one behind.
    OfferInFront(lblFullBrand);
    Client()->installEventFilter(this); // for the first paint
    txtName->setAccessibleName(QStringLiteral("Your question"));
    lblFullBrand->LeadsTo(modHelp::FullBrandPage);
    lblCobrand->LeadsTo(modHelp::CoBrandPage);

    connect(cmdCalculate, &QPushButton::clicked, this, &frmMain::cmdCalculate_Click);
    // Queued: the entry may open a message box, and whoever chose it (a screen reader too) gets its
    // answer first.
    connect(mnuMayan, &QAction::triggered, this, &frmMain::mnuMayan_Click, Qt::QueuedConnection);
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(lblFullBrand, &LinkLabel::clicked, this, &frmMain::lblFullBrand_Click);
    connect(lblCobrand, &LinkLabel::clicked, this, &frmMain::lblCobrand_Click);
    KeyPress::Connect(txtName, this, &frmMain::txtName_KeyPress);
    KeyPress::MenuNamesOnlyKeysTaken(txtName, QuestionTakes);
}

bool frmMain::CheckQuestion()
{
    // Only an empty box is refused: a question made only of spaces or Enter passes this check.
    if (!txtName->toPlainText().isEmpty())
        return true;
    // The message box takes the keyboard, so the focus is put back in the question box afterwards.
    Desktop::MsgBox(QStringLiteral("Please Enter  Your Question !"), Desktop::MsgIcon::Information);
    txtName->setFocus();
    return false;
}

void frmMain::cmdCalculate_Click()
{
    // A refused question returns before any Step is queued or run.
    if (!CheckQuestion())
        return;
    int index = 0;
    Step([&index] { index = modLumenfold::DrawReading(); });
    Step([index] { frmDisplay::ShowReading(index); });
    Step([this] { Hide(); });
    // The first reading loads the farewell window here, hidden.
    Step([] { form<frmFarewell>().Hide(); });
}

void frmMain::mnuExit_Click()
{
    Unload();
}

bool frmMain::QuestionTakes(int KeyAscii)
{
    // Only the ASCII letter ranges pass. For example, '5' (53) and an accented letter fall outside
    // both ranges and are refused.
    return (KeyAscii >= 'A' && KeyAscii <= 'Z') || (KeyAscii >= 'a' && KeyAscii <= 'z') ||
           KeyAscii == KeyCodes::Backspace || KeyAscii == KeyCodes::Enter || KeyAscii == KeyCodes::Space;
}

void frmMain::txtName_KeyPress(int& KeyAscii)
{
    // A refused key shows a message, is dropped by setting the code to 0, and gets the focus back
    // from the message box.
    if (!QuestionTakes(KeyAscii)) {
        Desktop::MsgBox(QStringLiteral("Please Enter only Letters"), Desktop::MsgIcon::Information);
        KeyAscii = 0;
        txtName->setFocus();
        return;
    }
    // Lower case is shifted into upper case: 'q' (113) minus 32 gives 'Q' (81).
    if (KeyAscii >= 'a' && KeyAscii <= 'z')
        KeyAscii -= 32;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Client() && event->type() == QEvent::Paint) {
        // The pictures are decoded as a reading shows them. Right after the first frame, the JPEG reader
        // is made ready, so that the first reading does not wait for it to load.
        Client()->removeEventFilter(this);
        // A zero timeout runs the preparation only after control returns to the event loop, so
        // this paint completes first.
        QTimer::singleShot(0, this, [] { Assets::PrepareDecoder(); });
    }
    // The event is always passed on, so the client area still paints as normal.
    return MainForm::eventFilter(watched, event);
}

void frmMain::OfferInFront(LinkLabel* offer)
{
    // Whichever of the two shared-place labels is not the chosen offer goes behind it.
    LinkLabel* const behind = offer == lblCobrand ? lblFullBrand : lblCobrand;
    offer->raise();
    // The front offer is reached by Tab, and the one behind is given no focus at all so Tab skips
    // it.
    offer->setFocusPolicy(Qt::TabFocus);
    behind->setFocusPolicy(Qt::NoFocus);
}

void frmMain::lblFullBrand_Click()
{
    Step(modHelp::OpenFullBrandPage);
}

void frmMain::lblCobrand_Click()
{
    Step(modHelp::OpenCoBrandPage);
}

void frmMain::Form_Unload()
{
    // Closing the question window hands over to the farewell window, whose own closing ends the
    // program.
    Step([] { form<frmFarewell>().Show(); });
}
