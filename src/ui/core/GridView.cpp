#include "ui/core/GridView.h"

#include <QApplication>
#include <QHeaderView>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QStyleOptionViewItem>

#include <cmath>

namespace {

/// The desktop's style with a light row panel. A table view asks for PE_PanelItemViewRow before
/// every cell, and a style such as Fusion works out its frame and outline colours on every
/// primitive it is asked for, whatever the primitive; the row panel needs none of them. It is
/// drawn here the way the common style draws it: the selection colour under a selected cell when
/// the style shows the decoration selected, the alternate base under an alternate row.
class GridStyle final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element,
                       const QStyleOption *option,
                       QPainter *painter,
                       const QWidget *widget) const override
    {
        const auto *item = element == PE_PanelItemViewRow
                                   ? qstyleoption_cast<const QStyleOptionViewItem *>(option)
                                   : nullptr;
        if (!item) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const bool selected = item->state & State_Selected;
        const bool alternate = item->features & QStyleOptionViewItem::Alternate;
        if (!selected && !alternate)
            return; // the common case: nothing to draw
        QPalette::ColorGroup group
                = (widget ? widget->isEnabled() : bool(item->state & State_Enabled))
                          ? QPalette::Normal
                          : QPalette::Disabled;
        if (group == QPalette::Normal && !(item->state & State_Active))
            group = QPalette::Inactive;
        if (selected && styleHint(SH_ItemView_ShowDecorationSelected, option, widget))
            painter->fillRect(item->rect, item->palette.brush(group, QPalette::Highlight));
        else if (alternate)
            painter->fillRect(item->rect, item->palette.brush(group, QPalette::AlternateBase));
    }

    /// A tall scroll bar is drawn in bands. The raster engine hands every fill of 96 or more
    /// device rows to Qt's painting thread pool and waits for it; Fusion fills a scroll bar's
    /// groove, slider and lines that way, and waking the pool costs more than the fills, the more
    /// so on a busy machine, where each waiting pool thread queues for a processor. Each band is
    /// drawn into an image of its own height, which no drawing can leave (Fusion sets clips of its
    /// own), and put in its place. Fusion's groove covers the whole bar opaquely first, so every
    /// pixel comes out as one drawing straight onto the window would give it. On a fractional
    /// pixel ratio the bands' pixel grid would not be the window's, so the bar is drawn whole.
    void drawComplexControl(ComplexControl control,
                            const QStyleOptionComplex *option,
                            QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *bar = control == CC_ScrollBar
                                  ? qstyleoption_cast<const QStyleOptionSlider *>(option)
                                  : nullptr;
        const int ratio = bar && painter ? WholeRatio(*painter) : 0;
        const int band = ratio > 0 ? 88 / ratio : 0;
        if (band == 0 || bar->orientation != Qt::Vertical || bar->rect.height() <= band) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect whole = bar->rect;
        QImage image(whole.width() * ratio, band * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        for (int top = whole.top(); top <= whole.bottom(); top += band) {
            image.fill(Qt::transparent);
            {
                QPainter part(&image);
                part.setRenderHints(painter->renderHints());
                part.translate(-whole.left(), -top);
                QProxyStyle::drawComplexControl(control, option, &part, widget);
            }
            const int rows = qMin(band, whole.bottom() + 1 - top);
            painter->drawImage(QRect(whole.left(), top, whole.width(), rows),
                               image,
                               QRect(0, 0, image.width(), rows * ratio));
        }
    }

private:
    // The painter's pixel ratio when the bands can be drawn apart: a raster painter at a whole
    // ratio, moved at most, fully opaque and over what is there; else 0.
    static int WholeRatio(const QPainter &painter)
    {
        const QPaintDevice *device = painter.device();
        const QPaintEngine *engine = painter.paintEngine();
        if (!device || !engine || engine->type() != QPaintEngine::Raster
            || painter.worldTransform().type() > QTransform::TxTranslate || painter.opacity() != 1.0
            || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
            return 0;
        const qreal ratio = device->devicePixelRatio();
        return ratio >= 1 && ratio == std::floor(ratio) ? int(ratio) : 0;
    }
};

/// One light style for every grid and its vertical scroll bar, or null where the desktop's style is
/// not Fusion: only Fusion is known to leave the row panel to the common style (others draw hover
/// or rounded panels of their own), and only Fusion pays for its colours on every primitive. The
/// light style sits over a Fusion of its own: wrapping the application's style object would route
/// every widget's drawing through it.
QStyle *SharedGridStyle()
{
    static QPointer<QStyle> shared;
    static bool tried = false;
    if (!tried && qApp) {
        tried = true;
        const QString fusion = QStringLiteral("fusion");
        // The program puts a style of its own over the desktop's (for a few icons).
        QStyle *desktop = QApplication::style();
        while (const auto *proxy = qobject_cast<const QProxyStyle *>(desktop))
            desktop = proxy->baseStyle();
        if (desktop->name().compare(fusion, Qt::CaseInsensitive) == 0) {
            if (QStyle *base = QStyleFactory::create(fusion)) {
                shared = new GridStyle(base);
                shared->setParent(qApp);
            }
        }
    }
    return shared;
}

} // namespace

GridView::GridView(QWidget *parent)
    : QTableView(parent)
{
    setGridStyle(Qt::NoPen);
    if (QStyle *style = SharedGridStyle()) {
        setStyle(style);
        verticalScrollBar()->setStyle(style);
    }
}

void GridView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    if (!showGrid() || !model() || !itemDelegate())
        return;
    QPainter painter(viewport());
    PaintGridLines(painter, event->region());
}

void GridView::PaintGridLines(QPainter &painter, const QRegion &region)
{
    // The same lines at the same places as QTableView::paintEvent draws for a solid grid: for each
    // rectangle of the region, clipped to the last row and column, a line under every row and one
    // right of every column (left of it from right to left) that is not hidden. A line is one
    // widget pixel wide, as Qt's cosmetic grid pen is on a scaled screen too.
    const QHeaderView *vertical = verticalHeader();
    const QHeaderView *horizontal = horizontalHeader();
    if (horizontal->count() == 0 || vertical->count() == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor colour = QColor::fromRgba(
            QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const bool topLeftWhenHidden
            = style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &option, this);
    const bool rightToLeft = isRightToLeft();
    const int lastX = horizontal->length() - horizontal->offset() - (rightToLeft ? 0 : 1);
    const int lastY = vertical->length() - vertical->offset() - 1;

    for (QRect dirty : region) {
        dirty.setBottom(qMin(dirty.bottom(), lastY));
        if (rightToLeft)
            dirty.setLeft(qMax(dirty.left(), viewport()->width() - lastX));
        else
            dirty.setRight(qMin(dirty.right(), lastX));
        if (!dirty.isValid())
            continue;

        int left = horizontal->visualIndexAt(dirty.left());
        int right = horizontal->visualIndexAt(dirty.right());
        if (rightToLeft)
            std::swap(left, right);
        if (left == -1)
            left = 0;
        if (right == -1)
            right = horizontal->count() - 1;
        int bottom = vertical->visualIndexAt(dirty.bottom());
        if (bottom == -1)
            bottom = vertical->count() - 1;
        const int top = vertical->visualIndexAt(dirty.top());
        if (top == -1 || top > bottom)
            continue;
        while (bottom >= 0 && vertical->isSectionHidden(vertical->logicalIndex(bottom)))
            --bottom;

        for (int visual = top; visual <= bottom; ++visual) {
            const int row = vertical->logicalIndex(visual);
            if (vertical->isSectionHidden(row))
                continue;
            const int y = rowViewportPosition(row) + rowHeight(row) - 1;
            painter.fillRect(QRect(dirty.left(), y, dirty.width(), 1), colour);
        }
        for (int visual = left; visual <= right; ++visual) {
            const int column = horizontal->logicalIndex(visual);
            if (horizontal->isSectionHidden(column))
                continue;
            int x = columnViewportPosition(column);
            if (!rightToLeft)
                x += columnWidth(column) - 1;
            painter.fillRect(QRect(x, dirty.top(), 1, dirty.height()), colour);
        }

        // Without headers some styles close the grid at its top and left too.
        if (topLeftWhenHidden && horizontal->isHidden()) {
            const int row = vertical->logicalIndex(top);
            if (!vertical->isSectionHidden(row) && rowViewportPosition(row) == dirty.top())
                painter.fillRect(QRect(dirty.left(), dirty.top(), dirty.width(), 1), colour);
        }
        if (topLeftWhenHidden && vertical->isHidden()) {
            const int column = horizontal->logicalIndex(left);
            if (!horizontal->isSectionHidden(column)) {
                int x = columnViewportPosition(column);
                if (rightToLeft)
                    x += columnWidth(left) - 1; // as QTableView does: by visual index
                if (x == (rightToLeft ? dirty.right() : dirty.left()))
                    painter.fillRect(QRect(x, dirty.top(), 1, dirty.height()), colour);
            }
        }
    }
}
