#include "ui/forms/frmDisplay.h"

#include "reading/modLumenfold.h"
#include "shell/Identity.h"
#include "shell/Steps.h"
#include "shell/modHelp.h"
#include "ui/controls/Accessible.h"
#include "ui/controls/CommandButton.h"
#include "ui/controls/Label.h"
#include "ui/forms/Texts.h"
#include "ui/forms/frmFarewell.h"
#include "ui/forms/frmMain.h"
#include "ui/look/Look.h"

#include <algorithm>

namespace
{

const QColor ButtonText(0, 0, 0); // the system's button-text colour

// Clear space kept between a drawn name and the picture to its right.
constexpr int NameGap = 6;

// A drawn name shows in full on one line, at its label's place and height: wider than the label, it
// takes the free room up to the picture; wider than that room (a few crystal names in the fonts that
// stand in for Verdana), the same font is set just narrow enough to fit.
void ShowName(QLabel* label, const QWidget& picture, const QString& name)
{
    const int room = picture.x() - NameGap - label->x();
    QFont font = label->font();
    int stretch = 100;
    font.setStretch(stretch);
    while (stretch > 50 && QFontMetrics(font).horizontalAdvance(name) > room)
        font.setStretch(--stretch);
    label->setFont(font);
    label->setText(name);
    label->resize(std::clamp(QFontMetrics(font).horizontalAdvance(name), label->minimumWidth(), room),
                  label->height());
}

// A name read out as a sentence of its own, so that a reader pauses after it.
QString Sentence(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.endsWith(QLatin1Char('.')) || trimmed.endsWith(QLatin1Char('!')) ||
        trimmed.endsWith(QLatin1Char('?')))
        return trimmed;
    return trimmed + QLatin1Char('.');
}

} // namespace

frmDisplay::frmDisplay() : MainForm(777, 397, Qt::WindowMinimizeButtonHint, "mnuSep2", "mnuSep3")
{
    setObjectName(QStringLiteral("frmDisplay"));
    QWidget* w = Client();
    Frame2 = new FrameBox("Frame2", w, FrameBox::Edge::Standard);
    picTC = new PictureBox("picTC", Frame2);
    lblMoreAboutTarotCard = MakeLabel("lblMoreAboutTarotCard", Frame2, QString());
    Label3 = MakeLabel("Label3", Frame2, QStringLiteral("More About the Tarot Card"));
    lblTarotCard = MakeLabel("lblTarotCard", Frame2, QString());
    Label1 = MakeLabel("Label1", Frame2, QStringLiteral("Tarot Card"));
    Frame1 = new FrameBox("Frame1", w, FrameBox::Edge::Standard);
    picGems = new PictureBox("picGems", Frame1);
    Label7 = MakeLabel("Label7", Frame1, QStringLiteral("Associated Crystal"));
    lblGems = MakeLabel("lblGems", Frame1, QString());
    Label5 = MakeLabel("Label5", Frame1, QStringLiteral("More About the Crystal"));
    lblMoreAboutgems = MakeLabel("lblMoreAboutgems", Frame1, QString());
    Frame5 = new FrameBox("Frame5", w, FrameBox::Edge::Flat);
    cmdExit = MakeButton("cmdExit", Frame5, QStringLiteral("&Exit"));
    cmdBack = MakeButton("cmdBack", Frame5, QStringLiteral("&Back"));
    lblCobrand = new LinkLabel("lblCobrand", Frame5, HandCursor::Monochrome);
    lblCobrand->setText(Look::LabelCaption(Texts::CoBrandCaption()));
    Label2 = MakeLabel("Label2", w, Identity::Name);

    using namespace Look;
    // clang-format off
    Apply({
        {.control = Frame2,                .at = {8, 64, 377, 281},                                                     .back = Banner},
        {.control = picTC,                 .at = {224, 16, 144, 252},                                                                      .border = Border::Flat},
        {.control = lblMoreAboutTarotCard, .at = {8, 72, 209, 201},                                 .fore = White},
        {.control = Label3,                .at = {8, 56, 174, 14},    .font = Verdana(9, Bold),     .fore = ButtonText,                    .fit = Fit::Text},
        {.control = lblTarotCard,          .at = {96, 24, 73, 17},    .font = Verdana(9, Bold),     .fore = White,                         .fit = Fit::OneLine},
        {.control = Label1,                .at = {8, 24, 73, 17},     .font = Verdana(9, Bold),     .fore = ButtonText},
        {.control = Frame1,                .at = {392, 64, 377, 281},                                                   .back = Banner},
        {.control = picGems,               .at = {232, 64, 136, 136},                                                                      .border = Border::Flat},
        {.control = Label7,                .at = {8, 24, 122, 14},    .font = Verdana(9, Bold),     .fore = ButtonText,                    .fit = Fit::Text},
        {.control = lblGems,               .at = {144, 24, 73, 17},   .font = Verdana(9, Bold),     .fore = White,                         .fit = Fit::OneLine},
        {.control = Label5,                .at = {8, 56, 151, 14},    .font = Verdana(9, Bold),     .fore = ButtonText,                    .fit = Fit::Text},
        {.control = lblMoreAboutgems,      .at = {8, 72, 217, 209},                                 .fore = White},
        {.control = Frame5,                .at = {0, 344, 777, 51},                                                     .back = Black},
        {.control = cmdExit,               .at = {608, 16, 81, 25},   .font = Verdana(8.25, Bold),                      .back = LightGrey},
        {.control = cmdBack,               .at = {696, 16, 73, 25},   .font = Verdana(8.25, Bold),                      .back = LightGrey},
        {.control = lblCobrand,            .at = {8, 12, 593, 33},                                                      .back = Black},
        {.control = Label2,                .at = {2, 32, 773, 25},    .font = Verdana(15.75, Bold), .fore = White,      .back = Banner,    .align = Centred},
        Label14At(232),
    });
    // clang-format on
    // A drawn name may grow to the right (ShowName), never below its table width.
    for (QLabel* name : {lblTarotCard, lblGems})
        name->setMinimumWidth(name->width());

    mnuBack = AddEntry(mnuFile, "mnuBack", QStringLiteral("&Back"));
    AddSeparator(mnuFile, "mnuSep1");
    mnuExit = AddEntry(mnuFile, "mnuExit", QStringLiteral("E&xit"));

    picGems->setFocusPolicy(Qt::StrongFocus);
    lblCobrand->LeadsTo(modHelp::CoBrandPage);
    picTC->setFocusPolicy(Qt::StrongFocus);
    // Each heading labels the text beside or below it.
    Label1->setBuddy(lblTarotCard);
    Label3->setBuddy(lblMoreAboutTarotCard);
    Label7->setBuddy(lblGems);
    Label5->setBuddy(lblMoreAboutgems);
    Accessible::SetReadingOrder(w, {Label14, Label2, Frame2, Frame1, Frame5});
    Accessible::SetReadingOrder(Frame2, {Label1, lblTarotCard, Label3, lblMoreAboutTarotCard, picTC});
    Accessible::SetReadingOrder(Frame1, {Label7, lblGems, Label5, lblMoreAboutgems, picGems});
    Accessible::SetReadingOrder(Frame5, {lblCobrand, cmdExit, cmdBack});
    setTabOrder(cmdBack, cmdExit);
    setTabOrder(cmdExit, picGems);
    setTabOrder(picGems, picTC);
    cmdBack->setFocus();
    PutLinksLastInTabOrder(cmdBack);

    connect(cmdBack, &QPushButton::clicked, this, &frmDisplay::cmdBack_Click);
    connect(mnuBack, &QAction::triggered, this, &frmDisplay::mnuBack_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmDisplay::cmdExit_Click);
    connect(mnuExit, &QAction::triggered, this, &frmDisplay::mnuExit_Click);
    connect(lblCobrand, &LinkLabel::clicked, this, &frmDisplay::lblCobrand_Click);
}

namespace
{

// One half of a reading, the card's or the crystal's: its picture, its name (which also names the
// picture for screen readers) and its text. Each field stands alone: one that cannot be written keeps
// what it showed.
void ShowPanel(PictureBox* frmDisplay::*picture, QLabel* frmDisplay::*name, QLabel* frmDisplay::*text,
               ImageList frmMain::*pictures, const modLumenfold::TextTable& names,
               const modLumenfold::TextTable& texts, int i)
{
    // The picture at the density of the window's screen.
    Step([=] {
        PictureBox* box = form<frmDisplay>().*picture;
        box->SetPicture((form<frmMain>().*pictures).ListImages(i, box->devicePixelRatioF()));
    });
    Step([=, &names] {
        frmDisplay& display = form<frmDisplay>();
        ShowName(display.*name, *(display.*picture), names[i]);
        (display.*picture)->setAccessibleName(names[i]);
    });
    // The picture carries, for screen readers, the text it illustrates as well as its name.
    Step([=, &texts] {
        frmDisplay& display = form<frmDisplay>();
        (display.*text)->setText(texts[i]);
        (display.*picture)->setAccessibleDescription(texts[i]);
    });
}

} // namespace

void frmDisplay::ShowReading(int i)
{
    using namespace modLumenfold;
    ShowPanel(&frmDisplay::picTC, &frmDisplay::lblTarotCard, &frmDisplay::lblMoreAboutTarotCard,
              &frmMain::IMGCard, CardNames, CardMeanings, i);
    ShowPanel(&frmDisplay::picGems, &frmDisplay::lblGems, &frmDisplay::lblMoreAboutgems, &frmMain::IMGGems,
              CrystalNames, CrystalDescriptions, i);
    Step([] { form<frmDisplay>().AnnounceReading(); });
    Step([] { form<frmDisplay>().Show(); });
}

void frmDisplay::AnnounceReading()
{
    // What the window is about, said when it opens: the card by its caption, its meaning, the crystal
    // by its caption, its description.
    QStringList parts;
    const QList<QPair<const QLabel*, const QLabel*>> halves{{Label1, lblTarotCard}, {Label7, lblGems}};
    for (const auto& [caption, name] : halves) {
        const QLabel* text = name == lblTarotCard ? lblMoreAboutTarotCard : lblMoreAboutgems;
        if (!name->text().isEmpty())
            parts << Sentence(caption->text() + QStringLiteral(": ") + name->text());
        if (!text->text().isEmpty())
            parts << Sentence(text->text());
    }
    setAccessibleDescription(parts.join(QLatin1Char(' ')));
}

void frmDisplay::cmdBack_Click()
{
    Step([] { form<frmMain>().Show(); });
    Step([this] { Unload(); });
    Step([] { form<frmFarewell>().Hide(); });
}

void frmDisplay::cmdExit_Click()
{
    Unload();
}

void frmDisplay::lblCobrand_Click()
{
    Step(modHelp::OpenCoBrandPage);
}

void frmDisplay::Form_Unload()
{
    Step([] { form<frmFarewell>().Show(); });
}
