#pragma once

#include <QImage>
#include <QString>

// The page pictures of the tax-form screens, decoded once and shared by every screen of the run
// that shows them: a picture is decoded again only when another file, or a changed one, stands
// under its name. The pictures of the last few files are kept (a letter page at the screens'
// 80 dots per inch is under 2 MB decoded). Failures raise as ReadJpegFile does.
QImage DecodedJpegPicture(const QString& fileName);
