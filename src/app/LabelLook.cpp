#include "app/LabelLook.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QWidget>

void SetTextColour(QWidget &widget, const QColor &colour)
{
    QPalette palette = widget.palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    widget.setPalette(palette);
}

void SetGround(QWidget &widget, const QColor &colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void MakeBold(QWidget &widget)
{
    QFont font = widget.font();
    font.setBold(true);
    widget.setFont(font);
}

void MakeTableCaption(QLabel &caption)
{
    SetGround(caption, QColor(0x00, 0x00, 0x80));
    SetTextColour(caption, Qt::white);
    MakeBold(caption);
    // The padding made a frame of the label's edge, and a label with a frame sets its text in by
    // half an "x" of its font.
    caption.setContentsMargins(4, 0, 0, 0);
    caption.setIndent(QFontMetrics(caption.font()).horizontalAdvance(QLatin1Char('x')) / 2);
}
