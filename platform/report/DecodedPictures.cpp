#include "platform/report/DecodedPictures.h"

#include "platform/report/FileDerivedCache.h"
#include "platform/report/JpegImage.h"

namespace {

// Room for the pages of two or three screens opened in turn.
constexpr std::size_t kKeptPictures = 6;

} // namespace

QImage DecodedJpegPicture(const QString& fileName)
{
    static FileDerivedCache<QImage> decoded(kKeptPictures);
    return decoded.Get(fileName, ReadJpegFile);
}
