// The second yardstick: the question window's content (the same texts, fonts, colours, menu bar, icon,
// both offer labels and the two hand cursors over the links) built the plainest way Qt allows, in one
// function: no window life, settings, lock, pictures of readings or random pick. It ends after its first
// paint and reports like the other probes, so that the program's own start-up is compared with what any
// window showing the same things must pay.
#include "Probe.h"

#include <QCursor>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{

// Point sizes are fractional (8.25, 9.75), so the font is set with setPointSizeF. Bold and
// underline default to off, which gives the plain body font used by the window, the box and the
// menus.
QFont Verdana(double points, bool bold = false, bool underline = false)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// Each label word-wraps and is centred at the top of its rectangle. With an invalid back colour
// (the default QColor()) the parent shows through. Otherwise autoFillBackground is needed, or the
// Window colour would never be painted. A null cursor leaves the label with its parent's cursor.
QLabel* Label(QWidget* parent, const QString& text, QRect where, const QFont& font, const QColor& fore,
              const QColor& back = QColor(), const QCursor* cursor = nullptr)
{
    auto* label = new QLabel(text, parent);
    if (cursor)
        label->setCursor(*cursor);
    label->setGeometry(where);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, fore);
    if (back.isValid()) {
        p.setColor(QPalette::Window, back);
        label->setAutoFillBackground(true);
    }
    label->setPalette(p);
    return label;
}

} // namespace

int main(int argc, char** argv)
{
    // Both times are taken around the QApplication constructor and handed to the report at first
    // paint, so the cost of building the application is told apart from the cost of building and
    // painting the window.
    const std::int64_t tMain = Bench::NowNs();
    Bench::PaintWatchApp app(argc, argv);
    const std::int64_t tApp = Bench::NowNs();
    // The watch is armed before any window exists. Its name must match the object name given to
    // the window below, or the first paint is never reported.
    app.Arm(QStringLiteral("samecontent"), [&] { Bench::ReportFirstPaintAndExit(tMain, tApp); });
    // Where Verdana is not installed, DejaVu Sans is drawn in its place, so every label keeps the
    // same metrics on each run.
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    const QColor banner(0, 105, 136), link(32, 191, 219), face(224, 224, 224);

    QMainWindow window;
    window.setObjectName(QStringLiteral("samecontent"));
    window.setWindowTitle(QStringLiteral("ZK Lumenfold v1.0"));
    window.setWindowIcon(QIcon(QPixmap(QStringLiteral(":/ui/icon.png"))));
    // Both cursors take their hotspot at pixel (12, 2) of their picture. The colour one goes to
    // the top link and the first offer, the mono one to the second offer.
    const QCursor hand(QPixmap(QStringLiteral(":/ui/hand.png")), 12, 2);
    const QCursor handMono(QPixmap(QStringLiteral(":/ui/hand-mono.png")), 12, 2);
    window.setFont(Verdana(8.25));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Get My &Lumenfold Reading"));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Online Help"));
    help->addAction(QStringLiteral("&Visit Us Online"));
    help->addSeparator();
    help->addAction(QStringLiteral("Check for Software &Update"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About Software"));
    window.menuBar()->addAction(QStringLiteral("&Donate"));
    window.menuBar()->addAction(QStringLiteral("Make Money &Online"))->setEnabled(false);

    // Every child is placed with absolute geometry inside this fixed 547 by 298 area, with no
    // layout. Moving or resizing one widget leaves the others where they are.
    auto* client = new QWidget;
    client->setFixedSize(547, 298);
    QPalette black = client->palette();
    black.setColor(QPalette::Window, Qt::black);
    client->setPalette(black);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);

    Label(
        client,
        QStringLiteral("Click here to visit www.orrisel.example, the most popular discussion forum online!"),
        {108, 0, 331, 26}, Verdana(8.25, true, true), link, QColor(), &hand);
    Label(client,
          QStringLiteral(
              "Take a deep breath and think calmly about the problem on hand. Let the Lumenfold help "
              "you find a solution."),
          {8, 48, 533, 33}, Verdana(9.75, true), Qt::white, banner);
    // The group box paints its face grey and its title in the banner colour, and the text box
    // inside takes the banner colour as its base.
    auto* question = new QGroupBox(QStringLiteral("Enter Your Question"), client);
    question->setGeometry(104, 112, 321, 81);
    question->setFont(Verdana(9, true));
    QPalette grey = question->palette();
    grey.setColor(QPalette::Window, face);
    grey.setColor(QPalette::WindowText, banner);
    question->setPalette(grey);
    question->setAutoFillBackground(true);
    auto* box = new QPlainTextEdit(question);
    box->setGeometry(16, 24, 292, 43);
    box->setFont(Verdana(8.25));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette text = box->palette();
    text.setColor(QPalette::Base, banner);
    text.setColor(QPalette::Text, Qt::white);
    box->setPalette(text);
    auto* button = new QPushButton(QStringLiteral("Get My &Lumenfold Reading"), client);
    button->setGeometry(104, 208, 321, 25);
    button->setFont(Verdana(8.25, true));
    // The two offers share one rectangle in this frame. Qt stacks later siblings above earlier
    // ones, so the second label covers the first, yet both are still built and count towards the
    // start-up cost.
    auto* offers = new QFrame(client);
    offers->setGeometry(2, 240, 543, 57);
    offers->setFrameShape(QFrame::Box);
    // Both offers, one in front of the other.
    Label(offers,
          QStringLiteral(
              "Home Business Opportunity. Start your own Internet business and make money online. Get this "
              "software fully branded for your website. Click here for more details."),
          {8, 11, 527, 41}, Verdana(8.25, true, true), link, Qt::black, &hand);
    Label(offers,
          QStringLiteral(
              "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
              "your site's name &  link here. See \"Help\" for details.    Click Here for more info on "
              "co-branding."),
          {8, 11, 527, 41}, Verdana(8.25, true, true), link, Qt::black, &handMono);
    // Focus is given before show, so the question box has it when the window first appears, as in
    // the program's own window.
    box->setFocus();
    window.show();
    return QApplication::exec();
}
