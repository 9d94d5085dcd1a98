#pragma once
// The rating bands as drawn on screen and in pictures: a colour of the set
// as Qt takes it, and the band's mark (a tick, a dash, a cross) that tells
// the bands apart without their colours.

#include <QColor>
#include <QPoint>

#include "core/BandColors.h"

class QPainter;

inline QColor ColorOf(TRgb rgb) { return QColor(rgb.Red, rgb.Green, rgb.Blue); }
inline TRgb RgbOf(const QColor& color) { return {color.red(), color.green(), color.blue()}; }

// Side of a mark's square, and the room it takes beside a text.
inline constexpr int BandMarkSide = 9;
inline constexpr int BandMarkGap = 4;

// Draws the mark in the square of side BandMarkSide at `topLeft`.
void DrawBandMark(QPainter& painter, QPoint topLeft, TBandMark mark, const QColor& color);
