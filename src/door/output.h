// What the player sees: text and colours go to the caller, to the local screen and to the capture files.
// Bytes for the caller are gathered, and leave before the next wait.
#pragma once

#include <string>
#include <string_view>

#include "door/local_screen.h"

constexpr int UnknownColor = 255;

/// Text reaches the captures only; colours and ClearScreen still get through.
inline bool OutputSuppressed = false;
/// What SetColor set last.
inline int CurrentColor = UnknownColor;
/// SetColor of the current colour sends nothing.
inline bool SkipRepeatedColor = false;
/// Since the last key, text was written.
inline bool LineHasText = false;
/// Since the last key, a line of text was finished: wait for a key before clearing the screen.
inline bool UnreadOutput = false;
/// The screen was cleared, so the next graphic map view repaints its frame.
inline bool MapFrameRedraw = false;

void WriteText(std::string_view text);
void WriteLine(std::string_view text);
void NewLine();
/// Takes back the character left of the cursor.
void RubOutCharacter();
void ClearScreen();
void ResetLineState();

// These do nothing for a caller without ANSI.
void SetColor(int color);
void SetBackground(int color);
/// The sequence that SetColor sends.
std::string ColorCode(int color);

// For ANSI screens only; never captured or suppressed. Columns and rows count from 1.
void GotoXY(int x, int y);
void CursorRight(int columns);
void CursorDown();
void ClearToEol();
int WhereX();
int WhereY();

/// To the line and nowhere else; nothing on a local visit.
void SendToCaller(std::string_view bytes);
/// Brings all that was written before the eyes of the caller and the sysop. Every wait does so by itself.
void FlushOutput();
/// The only way in which the game lets time pass. It is cut short when the caller has gone.
void Pause(int milliseconds);

/// Sets OutputSuppressed for as long as it lives.
class SuppressOutput {
public:
    SuppressOutput() : before_(OutputSuppressed) { OutputSuppressed = true; }
    ~SuppressOutput() { OutputSuppressed = before_; }
    SuppressOutput(const SuppressOutput&) = delete;

private:
    bool before_;
};
