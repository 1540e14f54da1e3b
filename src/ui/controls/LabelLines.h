#pragma once
// Where a plain-text label draws each of its characters, line by line, laid out as QLabel lays it out
// when it paints (its font, its width when it wraps, its alignment), so that a screen reader can read
// the label by its lines, words and characters and find each of them on the screen.
#include <QList>
#include <QRect>
#include <QTextLayout>

class QLabel;

class LabelLines
{
public:
    explicit LabelLines(const QLabel* label);

    // False for a label whose text is not drawn character for character (rich text, mnemonics).
    bool IsValid() const { return valid_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // The line holding `offset` (the last line for the offset past the end), or -1.
    int LineAt(int offset) const;
    // The first offset of a line and the first offset past it: the lines cover the text end to end.
    int LineStart(int line) const;
    int LineEnd(int line) const;
    // The character's box in the label's coordinates; empty where nothing of it is drawn (an offset
    // out of range, a line the label cuts off).
    QRect CharacterRect(int offset) const;
    // The character drawn at `point` (label coordinates), or -1.
    int OffsetAt(QPoint point) const;

private:
    struct Line {
        int start;
        int end;
        QRectF box; // the line's box in the label, its width that of the text drawn
        bool drawn; // the label paints it (lines below the one that reaches its foot are left out)
    };
    QTextLayout layout_;
    QList<Line> lines_;
    bool valid_ = false;
};
