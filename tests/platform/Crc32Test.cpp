#include "platform/Crc32.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

QByteArray RandomBytes(qint64 size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

// The known CRC-32 of the usual check string, and of nothing.
TEST(Crc32Test, KnownValues)
{
    EXPECT_EQ(Crc32(0, "123456789", 9), 0xCBF43926u);
    EXPECT_EQ(Crc32(0, nullptr, 0), 0u);
    const QByteArray zeros(4096, '\0');
    EXPECT_EQ(Crc32(0, zeros.constData(), zeros.size()), Crc32ByTable(0, zeros.constData(), zeros.size()));
}

// Every length around the folding's block sizes, at every alignment, from a clear start and from
// a running CRC: the folded path gives zlib's CRC bit for bit.
TEST(Crc32Test, FoldedEqualsTableForEveryLengthAndAlignment)
{
    const QByteArray bytes = RandomBytes(1200, 7);
    const quint32 starts[] = {0, 0xFFFFFFFFu, 0x12345678u};
    for (quint32 start : starts) {
        for (int offset = 0; offset < 16; ++offset) {
            for (qint64 size = 0; size + offset <= bytes.size(); ++size) {
                const char* at = bytes.constData() + offset;
                ASSERT_EQ(Crc32(start, at, size), Crc32ByTable(start, at, size))
                    << "start " << start << ", offset " << offset << ", size " << size;
            }
        }
    }
}

// A client file's worth, whole and in the uneven pieces a writer hands over.
TEST(Crc32Test, LargeRunsWholeAndInPieces)
{
    const QByteArray bytes = RandomBytes(11526000 + 13, 11);
    const quint32 whole = Crc32ByTable(0, bytes.constData(), bytes.size());
    EXPECT_EQ(Crc32(0, bytes.constData(), bytes.size()), whole);
    const qint64 pieces[] = {16384, 65536, 1000003, 255, 256, 257};
    for (qint64 piece : pieces) {
        quint32 crc = 0;
        for (qint64 at = 0; at < bytes.size(); at += piece)
            crc = Crc32(crc, bytes.constData() + at, std::min(piece, bytes.size() - at));
        EXPECT_EQ(crc, whole) << "pieces of " << piece;
    }
}

} // namespace
