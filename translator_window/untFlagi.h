#pragma once
// The flags of the pane headers, drawn by the program: "FLAGA_" followed by
// a language's two-letter code (any letter case), 50 by 20 pixels. The
// program carries PL, EN, FR, DE, IT, ES, RU and HU. Window thread only.

#include <QPixmap>
#include <QString>

inline constexpr int FlagWidth = 50;
inline constexpr int FlagHeight = 20;

// The flag of the name; a null pixmap for a name the program does not carry.
QPixmap FlagBitmap(const QString& resourceName);
