#include "platform/Crc32.h"

#include <zlib.h>

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

#if defined(__x86_64__)

// Below this many bytes the folding does not pay for itself.
constexpr qint64 kFoldMinimum = 256;

// x.lo * lo + x.hi * hi, carry-less: moves 128 bits of the message forward by the distance the
// two constants (powers of x modulo the polynomial, bit-reflected) stand for.
__attribute__((target("pclmul,sse2"))) inline __m128i Fold(__m128i x, __m128i constants)
{
    return _mm_xor_si128(_mm_clmulepi64_si128(x, constants, 0x00), _mm_clmulepi64_si128(x, constants, 0x11));
}

// Folds whole 64-byte blocks into 16 bytes whose CRC, continued over the rest, is that of the
// blocks: the CRC is linear, and each fold keeps the value of the message modulo the polynomial.
// Returns how many bytes were consumed (a multiple of 16).
__attribute__((target("pclmul,sse2"))) qint64 FoldBlocks(quint32& crc, const char* bytes, qint64 size)
{
    const __m128i byFour = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
    const __m128i byOne = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    const auto load = [bytes](qint64 at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at)); };

    // The running CRC enters as the first four bytes of the message, inverted as zlib keeps it.
    __m128i x0 = _mm_xor_si128(load(0), _mm_cvtsi32_si128(static_cast<int>(~crc)));
    __m128i x1 = load(16);
    __m128i x2 = load(32);
    __m128i x3 = load(48);
    qint64 at = 64;
    for (; at + 64 <= size; at += 64) {
        x0 = _mm_xor_si128(Fold(x0, byFour), load(at));
        x1 = _mm_xor_si128(Fold(x1, byFour), load(at + 16));
        x2 = _mm_xor_si128(Fold(x2, byFour), load(at + 32));
        x3 = _mm_xor_si128(Fold(x3, byFour), load(at + 48));
    }
    __m128i x = _mm_xor_si128(Fold(x0, byOne), x1);
    x = _mm_xor_si128(Fold(x, byOne), x2);
    x = _mm_xor_si128(Fold(x, byOne), x3);
    for (; at + 16 <= size; at += 16)
        x = _mm_xor_si128(Fold(x, byOne), load(at));

    // The 16 folded bytes stand for everything consumed; their CRC from a clear start (zlib's
    // inverted start of all ones, with the running CRC already inside) continues as the message's.
    char folded[16];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(folded), x);
    crc = static_cast<quint32>(crc32_z(0xFFFFFFFFul, reinterpret_cast<const Bytef*>(folded), sizeof folded));
    return at;
}

bool CanFold()
{
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
    return can;
}

#endif

} // namespace

quint32 Crc32ByTable(quint32 crc, const char* bytes, qint64 size)
{
    return static_cast<quint32>(crc32_z(crc, reinterpret_cast<const Bytef*>(bytes), static_cast<z_size_t>(size)));
}

quint32 Crc32(quint32 crc, const char* bytes, qint64 size)
{
#if defined(__x86_64__)
    if (size >= kFoldMinimum && CanFold()) {
        const qint64 done = FoldBlocks(crc, bytes, size);
        bytes += done;
        size -= done;
    }
#endif
    return Crc32ByTable(crc, bytes, size);
}
