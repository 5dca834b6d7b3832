#pragma once

// The design arrangement of the main window, in pixels of its central area. Widths never change;
// the hot table and the log stretch downwards when the window is taller than the design.
namespace MainLayout {
constexpr int DesignWidth = 912;
constexpr int DesignHeight = 650;
constexpr int BottomMargin = 8;
constexpr int PanelTop = 50;
constexpr int LeftX = 6;
constexpr int LeftWidth = 182;
constexpr int HotX = 198;
constexpr int HotWidth = 262;
constexpr int HistX = 470;
constexpr int HistWidth = 434;
constexpr int CaptionHeight = 20;
constexpr int HotGridTop = 178;
constexpr int HistGridTop = PanelTop + CaptionHeight;
} // namespace MainLayout
