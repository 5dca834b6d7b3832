#pragma once

#include <QProxyStyle>

/// The desktop's style, with the icons of the menu bar's and tool bars' extension buttons made
/// when they are first drawn instead of when the bars are made. Those buttons only show on a
/// window too narrow for its menus, and making their icon (from a few picture files) has Qt load
/// and ask every picture format plugin on the system whether it reads such a file, a sizeable part
/// of the program's start. The icons are the style's own, pixel for pixel; everything else is
/// the desktop's style unchanged.
class DeferredIconStyle final : public QProxyStyle
{
    Q_OBJECT
public:
    /// Takes `base` (the style it stands for) as its own.
    explicit DeferredIconStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap icon,
                       const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

/// Puts a DeferredIconStyle over the application's style, before any window exists. Leaves the
/// style as it is when it cannot be made again by name.
void DeferExtensionIcons();
