#pragma once

class QColor;
class QLabel;
class QWidget;

// The look of the window's own labels and captions on its dark red ground, set as colours and
// fonts of the widgets themselves. Style sheets gave the same pixels, but a style sheet makes each
// label carry the style sheet machinery (a style of its own, its rules matched again at every
// paint), and that cost a start of the program more than painting all of its labels.

/// Text (and a frame's line) in `colour`, in every state of the window.
void SetTextColour(QWidget &widget, const QColor &colour);
/// A solid ground of `colour` behind the widget's text.
void SetGround(QWidget &widget, const QColor &colour);
/// The widget's font, bold.
void MakeBold(QWidget &widget);
/// The title bar of a table: white bold text on dark blue, set in from the left by 4 pixels and
/// by half an "x" more, as a padded style sheet gave it.
void MakeTableCaption(QLabel &caption);
