#pragma once
// The program's look: its fonts and colours, and the per-window control tables that place and dress
// every control.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <optional>

class QWidget;

namespace Look
{

inline const QColor LinkText(32, 191, 219);
inline const QColor Banner(0, 105, 136);
inline const QColor LightGrey(224, 224, 224); // button faces and light panels
inline const QColor Navy(0, 0, 128);
inline const QColor White(255, 255, 255);
inline const QColor Black(0, 0, 0);

enum Style : unsigned { Regular = 0, Bold = 1, Underline = 2 };
constexpr Style operator|(Style a, Style b)
{
    return static_cast<Style>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// A typeface asked for by its family name; Verdana(9, Bold) is its font at a size and style.
struct Typeface {
    const char* family;
    QFont operator()(double points, Style style = Regular) const;
};
// Where the system lacks them, it names the faces that stand in (platform/FontFallbacks.h).
inline constexpr Typeface Verdana{"Verdana"};
inline constexpr Typeface MsSansSerif{"MS Sans Serif"};
// Registers the fallbacks; call once after the application object exists.
void InstallFontFallbacks();

// A caption's display text: "&&" shows one "&", a single "&" (an access key) is dropped.
QString LabelCaption(const QString& caption);

// A label's text centred across its box, from the top.
inline constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignTop;

// The edge of a text box or picture box.
enum class Border {
    AsMade, // as the control was made
    Flat,   // one black line, no bevel, whatever the text colour
};

// How a label's size follows its text.
enum class Fit {
    Box,        // the row's box; the text wraps as the label was made
    OneLine,    // the row's box; the text stays on one line
    Text,       // auto-size: exactly the text's size on one line, from the row's top-left corner
    TextWithin, // as Text; where a stand-in font runs wider than the row, the letter spacing is
                // tightened (down to 90 %) until the text fits the row's width
    Height,     // the row's width; word-wrapped, its height fixed to what the text needs there
};

// One row of a window's control table: the control it dresses, by its member, and what the row says.
// Sizes in pixels; what a row leaves out stays as the control was made.
struct Row {
    QWidget* control = nullptr;
    QRect at = {};                  // x, y, width, height in the container
    std::optional<QFont> font = {}; // none: the window's font
    QColor fore = {};               // text (and a frame's caption)
    QColor back = {};               // a background colour makes the control opaque
    Qt::Alignment align = {};       // a label's text
    Border border = Border::AsMade;
    Fit fit = Fit::Box;
};

// Applies each row to its control; among siblings, rows listed earlier lie in front. A row whose
// control is not made yet (a null member), or that asks a control for what it cannot show (a fit or
// an alignment for a button, a flat edge for a push button), stops the program (qFatal), in every
// build.
void Apply(std::initializer_list<Row> table);

} // namespace Look
