#include "ui/look/Look.h"
#include "platform/FontFallbacks.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <iterator>

namespace Look
{

QFont Typeface::operator()(double points, Style style) const
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(style & Bold);
    font.setUnderline(style & Underline);
    return font;
}

void InstallFontFallbacks()
{
    for (const Typeface& face : {Verdana, MsSansSerif}) {
        const QString family = QString::fromLatin1(face.family);
        if (const QStringList standIns = FontFallbacks::For(family); !standIns.isEmpty())
            QFont::insertSubstitutions(family, standIns);
    }
}

QString LabelCaption(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            shown += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
            shown += caption[++i];
    }
    return shown;
}

namespace
{

// Where a stand-in font runs wider than the label's box, tightens the letter spacing (down to 90 %)
// until the text fits on one line.
void TightenToWidth(QLabel* label, int width)
{
    QFont font = label->font();
    for (int percent = 100; percent >= 90; --percent) {
        font.setLetterSpacing(QFont::PercentageSpacing, percent);
        label->setFont(font);
        if (label->sizeHint().width() <= width)
            break;
    }
}

void SetColours(QWidget* widget, const Row& row)
{
    QPalette palette = widget->palette();
    if (row.fore.isValid()) {
        palette.setColor(QPalette::WindowText, row.fore);
        palette.setColor(QPalette::ButtonText, row.fore);
        palette.setColor(QPalette::Text, row.fore);
    }
    if (row.back.isValid()) {
        palette.setColor(QPalette::Window, row.back);
        palette.setColor(QPalette::Button, row.back);
        palette.setColor(QPalette::Base, row.back);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

QString WindowName(std::initializer_list<Row> table)
{
    for (const Row& row : table)
        if (row.control)
            return row.control->window()->objectName();
    return QStringLiteral("a window");
}

// A row that asks a control for what it cannot show stops the program, as a row without a control does.
[[noreturn]] void Refuse(std::initializer_list<Row> table, int number, const char* what)
{
    qFatal("Look::Apply: row %d of the table of %s: %s", number, qPrintable(WindowName(table)), what);
}

bool SetFlatBorder(QWidget* widget, const Row& row)
{
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        box->setFrame(false);
        const QString back =
            row.back.isValid() ? QStringLiteral(" background: %1;").arg(row.back.name()) : QString();
        box->setStyleSheet(
            QStringLiteral("QLineEdit { border: 1px solid black;%1 padding: 0 1px; }").arg(back));
        return true;
    }
    if (auto* frame = qobject_cast<QFrame*>(widget)) {
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Plain);
        frame->setLineWidth(1);
        // The line is drawn in the text colour: black, whatever the row's text colour.
        QPalette palette = frame->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        frame->setPalette(palette);
        return true;
    }
    return false;
}

void SetFit(QLabel* label, const Row& row)
{
    switch (row.fit) {
    case Fit::Box:
        break;
    case Fit::OneLine:
        label->setWordWrap(false);
        break;
    case Fit::Text:
        label->setWordWrap(false);
        label->adjustSize();
        break;
    case Fit::TextWithin:
        label->setWordWrap(false);
        TightenToWidth(label, row.at.width());
        label->adjustSize();
        break;
    case Fit::Height:
        label->setWordWrap(true);
        label->setFixedHeight(label->heightForWidth(row.at.width()));
        break;
    }
}

} // namespace

void Apply(std::initializer_list<Row> table)
{
    int number = 0;
    for (const Row& row : table) {
        ++number;
        // A row whose control is not made yet is a slip in the program (the row runs before the
        // control's constructor), never a state to live with: it stops the program in every build, at
        // the window's first load.
        if (!row.control)
            Refuse(table, number, "no control (not made yet)");
        QWidget* widget = row.control;
        auto* label = qobject_cast<QLabel*>(widget);
        if (!label && (row.align || row.fit != Fit::Box))
            Refuse(table, number, "only a label aligns or fits its text");
        widget->setGeometry(row.at);
        if (row.font)
            widget->setFont(*row.font);
        SetColours(widget, row);
        if (label && row.align)
            label->setAlignment(row.align);
        if (row.border == Border::Flat && !SetFlatBorder(widget, row))
            Refuse(table, number, "no flat edge for this kind of control");
        if (label)
            SetFit(label, row);
    }
    // Among siblings, a row listed earlier lies over the rows after it.
    for (auto row = std::rbegin(table); row != std::rend(table); ++row)
        row->control->raise();
}

} // namespace Look
