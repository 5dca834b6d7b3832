#pragma once

#include <QTableView>

class QPainter;
class QRegion;

/// The table view under every grid of the program. It looks exactly like a QTableView with its
/// solid grid, but paints faster, which matters because every grid is repainted after every change:
/// - the grid lines are filled as one-pixel rectangles (QTableView strokes them with drawLine,
///   which the raster engine draws pixel by pixel), at the same places and in the same colour;
/// - the cells' row panel is drawn by a light style that skips the colour work the desktop's style
///   does before every primitive; everything else the view draws comes from the desktop's style,
///   and the view's children (headers, editors) keep the desktop's style itself;
/// - the vertical scroll bar is drawn by the same light style, in bands low enough that the raster
///   engine fills them on the window's thread instead of waking its painting threads.
///
/// The view keeps showGrid() and the cells their one-pixel gap; its gridStyle() is Qt::NoPen
/// because it draws the lines itself (a grid of another pen style is not supported). The lines
/// come after everything QTableView paints, a drag's drop indicator too: no grid here drags.
class GridView : public QTableView
{
    Q_OBJECT
public:
    explicit GridView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void PaintGridLines(QPainter &painter, const QRegion &region);
};
