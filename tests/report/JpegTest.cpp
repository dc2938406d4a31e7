/*
 * Checks the JPEG handling used by reports. A written picture decodes back within a small
 * per-channel tolerance, and damaged data raises EReportException naming only the file. A report
 * layout page renders to a JPEG at a chosen resolution, and DecodedJpegPicture shares one decoding
 * per file until the file changes. samplePicture and largestDifference supply a known gradient and
 * a per-channel comparison for the lossy round trip.
 */
#include "TestSupport.h"

#include "platform/Exceptions.h"
#include "platform/report/DecodedPictures.h"
#include "platform/report/JpegImage.h"
#include "platform/report/LayoutImage.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportLayout.h"

#include <QPainter>

namespace {

QImage samplePicture()
{
    // Over the 64 by 48 image, red runs 0..252, green 0..235 and blue 191..255, so no channel is
    // clipped.
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, 255 - x * 2));
    return image;
}

// Returns the largest difference of any one channel over all pixels. The pixels of b are read at
// a's coordinates, so b must be at least as large as a.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

class JpegTest : public LedgoraTest {};

TEST_F(JpegTest, WrittenImageDecodesToItsSizeAndPixels)
{
    const QImage picture = samplePicture();
    const QString file = tempPath(QStringLiteral("picture.jpg"));
    WriteJpegFile(picture, file, 100);
    const QImage decoded = ReadJpegFile(file);
    ASSERT_EQ(decoded.size(), picture.size());
    // JPEG loses detail even at quality 100, so up to 3 levels per channel is allowed.
    EXPECT_LE(largestDifference(decoded, picture), 3);
}

TEST_F(JpegTest, DamagedJpegIsRefused)
{
    const QByteArray good = EncodeJpeg(samplePicture(), 90);
    // An empty array, plain text and the first half of a valid JPEG must each throw.
    for (const QByteArray& bad : {QByteArray(), QByteArray("not a picture at all"), good.left(good.size() / 2)}) {
        try {
            DecodeJpeg(bad, QStringLiteral("/opt/ledgora/Form941Pg1.jpg"));
            ADD_FAILURE() << "a damaged JPEG was decoded";
        } catch (const EReportException& error) {
            // The message names the file without its folder.
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("The image \"Form941Pg1.jpg\" is not a readable JPEG file: ")))
                << error.message().toStdString();
        }
    }
}

TEST_F(JpegTest, LayoutPageImageShowsTheArtworkAtItsPlace)
{
    const QString project = tempPath(QStringLiteral("TAXFORMS.RAV"));
    WriteTestFile(project, "ledgora-report-project 1\n"
                           "layout Form941 portrait\n"
                           "  pen 3 black\n"
                           "  rect 1 1 2 2\n"
                           "  field Name 1.1 1.5 left\n"
                           "page\n"
                           "  line 4 0.5 4 10.5\n"
                           "end\n");
    const QString jpeg = tempPath(QStringLiteral("Form941Pg1.jpg"));
    // At 100 dots per inch, a portrait 8.5 by 11 inch page is 850 by 1100 pixels, so a point x, y
    // inches from the corner sits at pixel 100x, 100y.
    WriteLayoutJpeg(project, QStringLiteral("Form941"), 1, 100, jpeg);
    const QImage page = ReadJpegFile(jpeg);
    ASSERT_EQ(page.size(), QSize(850, 1100));
    EXPECT_LT(qGray(page.pixel(100, 150)), 64) << "the box's left side at x 1 inch";
    EXPECT_LT(qGray(page.pixel(150, 200)), 64) << "its bottom at y 2 inches";
    EXPECT_GT(qGray(page.pixel(150, 150)), 240) << "an empty field leaves the box white";
    // Pixel (400, 500) lies on page 2's vertical line at x 4 inches.
    EXPECT_GT(qGray(page.pixel(400, 500)), 240) << "the second page's line is not on the first";

    WriteLayoutJpeg(project, QStringLiteral("Form941"), 2, 100, jpeg);
    const QImage second = ReadJpegFile(jpeg);
    EXPECT_LT(qGray(second.pixel(400, 500)), 64);
    EXPECT_GT(qGray(second.pixel(100, 150)), 240);

    // Page 3 and an unknown layout name both throw.
    EXPECT_THROW(WriteLayoutJpeg(project, QStringLiteral("Form941"), 3, 100, jpeg), EReportException);
    EXPECT_THROW(WriteLayoutJpeg(project, QStringLiteral("Form944"), 1, 100, jpeg), EReportException);
}

// The form screens show their page pictures over and over; they share one decoding of a picture
// until another file, or a changed one, stands under its name.
TEST_F(JpegTest, ScreensShareAPictureUntilTheFileChanges)
{
    const QString file = tempPath(QStringLiteral("Form941Pg1.jpg"));
    WriteJpegFile(samplePicture(), file, 100);
    const QImage first = DecodedJpegPicture(file);
    EXPECT_LE(largestDifference(first, samplePicture()), 3);
    // Equal cache keys show the second call returned the same decoded image.
    EXPECT_EQ(DecodedJpegPicture(file).cacheKey(), first.cacheKey()) << "the same file was decoded again";

    QImage black(samplePicture().size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    WriteJpegFile(black, file, 100);
    EXPECT_LE(largestDifference(DecodedJpegPicture(file), black), 3) << "a replaced file showed the old picture";

    // A damaged or missing file under a name decoded before is refused, not answered from before.
    WriteTestFile(file, QByteArray("not a picture at all"));
    // A damaged or missing file throws even though its name was decoded before; a missing file
    // raises EInOutError.
    EXPECT_THROW(DecodedJpegPicture(file), EReportException);
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_THROW(DecodedJpegPicture(file), EInOutError);
}

} // namespace
