#include "app/StartUpWarmUp.h"

#include "app/MainToolbarStrip.h"
#include "app/MainWindowLayout.h"
#include "ui/core/ProgramIcon.h"

#include <QFontDatabase>
#include <QImageReader>

StartUpWarmUp::StartUpWarmUp()
    : m_helper([this] {
        // In the order the main thread comes to need them: the fonts for the first text of the
        // window, the logo as the tables are built, the image formats for the menu bar's own
        // picture, the toolbar's pictures for the first paint.
        (void)QFontDatabase::families();
        if (m_ending)
            return;
        PrepareProgramPictures({QStringLiteral("kestrove")},
                               QSize(MainLayout::LogoSize, MainLayout::LogoSize));
        if (m_ending)
            return;
        (void)QImageReader::supportedImageFormats();
        if (m_ending)
            return;
        PrepareProgramPictures(MainToolbarStrip::PictureNames(), MainToolbarStrip::PictureSize());
    })
{}

StartUpWarmUp::~StartUpWarmUp()
{
    m_ending = true;
    m_helper.join();
}
