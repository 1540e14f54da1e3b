/*
 * Builds the program's fonts by family name, registers their substitutes, strips access-key
 * ampersands from captions, and dresses windows from per-control tables. Apply finds each row's
 * control by object name under root, sets its geometry, picks a font through Verdana or
 * MsSansSerif by the row's family, recolours its palette, and then restacks the rows.
 */
#include "ui/Look.h"

#include <QLabel>
#include <QWidget>
#include <iterator>

namespace Look
{

QFont Verdana(double points, bool bold, bool underline)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont MsSansSerif(double points, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void InstallFontFallbacks()
{
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans")});
}

QString LabelCaption(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    // A lone "&" is skipped, while "&&" appends the second "&" and ++i steps past it. For example,
    // "Save && E&xit" gives "Save & Exit", and a trailing lone "&" is dropped.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            shown += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
            shown += caption[++i];
    }
    return shown;
}

void FitOneLine(QLabel* label, int width)
{
    QFont font = label->font();
    // Tries 100 % down to 90 % in steps of one and stops at the first spacing that fits; if none
    // fits, the label keeps 90 %.
    for (int percent = 100; percent >= 90; --percent) {
        font.setLetterSpacing(QFont::PercentageSpacing, percent);
        label->setFont(font);
        if (label->sizeHint().width() <= width)
            break;
    }
    label->adjustSize();
}

void Apply(QWidget* root, std::initializer_list<Control> table)
{
    for (const Control& c : table) {
        auto* widget = root->findChild<QWidget*>(QString::fromLatin1(c.name));
        // A row naming no control is a slip in the program (a renamed control), never a state to live
        // with: it stops the program in every build, at the window's first load.
        if (!widget)
            qFatal("Look::Apply: %s has no control named \"%s\"", qPrintable(root->window()->objectName()),
                   c.name);
        widget->setGeometry(c.x, c.y, c.w, c.h);
        // Family::Inherit leaves the widget's font as it is, and the row's points, bold and
        // underline go unused.
        if (c.family == Family::Verdana)
            widget->setFont(Verdana(c.points, c.bold, c.underline));
        else if (c.family == Family::MsSansSerif)
            widget->setFont(MsSansSerif(c.points, c.bold));
        QPalette palette = widget->palette();
        if (c.fore.isValid()) {
            palette.setColor(QPalette::WindowText, c.fore);
            palette.setColor(QPalette::ButtonText, c.fore);
            palette.setColor(QPalette::Text, c.fore);
        }
        if (c.back.isValid()) {
            palette.setColor(QPalette::Window, c.back);
            palette.setColor(QPalette::Button, c.back);
            palette.setColor(QPalette::Base, c.back);
            // Setting the colours alone is not enough: the Window colour is only painted behind
            // the widget while autoFillBackground is on.
            widget->setAutoFillBackground(true);
        }
        widget->setPalette(palette);
    }
    // Among siblings, a row listed earlier lies over the rows after it.
    for (auto row = std::rbegin(table); row != std::rend(table); ++row)
        root->findChild<QWidget*>(QString::fromLatin1(row->name))->raise();
}

} // namespace Look
