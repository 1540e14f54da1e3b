#pragma once
// Which character a key press types, as a single-byte code the way classic key-press handlers see it.
#include <QString>
#include <optional>

class QKeyEvent;

namespace KeyCodes
{

inline constexpr int Backspace = 8;
inline constexpr int LineFeed = 10;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Delete = 127;

enum class Kind {
    None,      // the key types nothing (arrows, Home, Delete, function keys, Tab): not a filter's business
    Character, // the key types the character with code `code`
    Menu,      // Alt with a key: a menu or access-key stroke, never typed into a box
};

struct Typed {
    Kind kind;
    int code;
};

// Ctrl with a letter types the control code (Ctrl+C 3, Ctrl+H 8, Ctrl+M 13, Ctrl+V 22); Ctrl with
// Backspace 127, with Enter 10, with Space 32; a character beyond the single-byte code page arrives as
// "?" (63).
Typed FromKeyEvent(const QKeyEvent& event);
int FromChar(QChar c);

} // namespace KeyCodes
