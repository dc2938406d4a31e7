#pragma once

#include <QtGlobal>

// The CRC-32 of zlib and gzip (reflected polynomial 0xEDB88320), continued from crc over size
// bytes: Crc32(Crc32(0, a), b) is the CRC-32 of a followed by b. Where the processor multiplies
// without carries, long runs are folded 64 bytes at a time; the result is the same bit for bit.
quint32 Crc32(quint32 crc, const char* bytes, qint64 size);

// The same through zlib alone, for comparing the two.
quint32 Crc32ByTable(quint32 crc, const char* bytes, qint64 size);
