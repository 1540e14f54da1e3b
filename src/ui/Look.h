#pragma once
// The program's look: its fonts and colours, and the per-window control tables that place and dress
// every control by name.
#include <QColor>
#include <QFont>
#include <QString>
#include <initializer_list>

class QLabel;
class QWidget;

namespace Look
{

inline const QColor LinkText(32, 191, 219);
inline const QColor Banner(0, 105, 136);
inline const QColor ButtonFace(224, 224, 224);
inline const QColor Navy(0, 0, 128);

// "Verdana" and "MS Sans Serif" are asked for by name; where missing they fall back to DejaVu Sans.
QFont Verdana(double points, bool bold = false, bool underline = false);
QFont MsSansSerif(double points, bool bold = false);
// Registers the fallbacks; call once after the application object exists.
void InstallFontFallbacks();

// A caption's display text: "&&" shows one "&", a single "&" (an access key) is dropped.
QString LabelCaption(const QString& caption);

enum class Family { Inherit, Verdana, MsSansSerif };

// One row of a window's control table. Sizes in pixels; a colour of QColor() keeps the default;
// a background colour makes the control opaque.
struct Control {
    const char* name;
    int x, y, w, h;
    Family family = Family::Inherit;
    double points = 0;
    bool bold = false;
    bool underline = false;
    QColor fore = QColor();
    QColor back = QColor();
};

// Where a stand-in font runs wider than the label's box, tightens the letter spacing (down to 90 %)
// until the text fits on one line.
void FitOneLine(QLabel* label, int width);

// Finds each control by object name under root and applies its row; rows listed earlier lie in front.
// A row that names no control under root stops the program (qFatal), in every build.
void Apply(QWidget* root, std::initializer_list<Control> table);

} // namespace Look
