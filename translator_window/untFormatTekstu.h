#pragma once
// The character-formatting runs of a range of a rich edit, so that a
// translation run can give each translated word the formatting of its
// source word.
//
// Positions are 0-based document positions of the rich edit (one character
// per paragraph break): the control's-text position (untControlText.h) less 1.
// Window thread only.

#include <QTextCharFormat>

#include <vector>

class QWidget;

class TFormatTekstu {
  public:
    // Replaces the runs by those of the length characters from start of a
    // QTextEdit: a new run starts at each change of name, size, style,
    // colour or vertical position. The user's caret and selection stay.
    void Capture(const QWidget* richEdit, int start, int length);
    // Appends a run at start with a copy of the attributes; its index.
    int AddRun(int start, const QTextCharFormat& attributes);
    // The last run whose start is at or before the position; run 0 before
    // the second run's start; -1 without runs.
    int RunIndexAt(int position) const;
    // The attributes of a run; nullptr for an index out of range.
    const QTextCharFormat* RunFont(int index) const;
    int RunCount() const { return static_cast<int>(Fonts.size()); }
    void Clear();

    std::vector<QTextCharFormat> Fonts;
    std::vector<int> Starts; // ascending, parallel to Fonts
};

// Whether two character formats agree in every attribute a run carries.
bool SameRunAttributes(const QTextCharFormat& a, const QTextCharFormat& b);
