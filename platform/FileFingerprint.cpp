/*
 * Keeps a running size and CRC-32 of bytes, either added piece by piece or read from a file.
 * ReadFingerprint reads the file in 64 KiB chunks through the same accumulation, and on success
 * the result equals FingerprintOf the file's whole contents.
 */
#include "platform/FileFingerprint.h"

#include "platform/Crc32.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

FileFingerprint EmptyFingerprint()
{
    return {0, 0};
}

void AddToFingerprint(FileFingerprint& fingerprint, const char* bytes, qint64 size)
{
    fingerprint.crc32 = Crc32(fingerprint.crc32, bytes, size);
    fingerprint.size += size;
}

FileFingerprint FingerprintOf(const QByteArray& bytes)
{
    FileFingerprint fingerprint = EmptyFingerprint();
    AddToFingerprint(fingerprint, bytes.constData(), bytes.size());
    return fingerprint;
}

int ReadFingerprint(const QString& path, FileFingerprint& fingerprint)
{
    // Opening is retried while it is interrupted by a signal; any other failure returns its errno.
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    struct stat info {};
    // A folder opens for reading but is no file to fingerprint, so it reports EISDIR.
    int error = ::fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
    FileFingerprint read = EmptyFingerprint();
    std::vector<char> buffer(65536);
    // Interrupted reads are retried, and the first other error ends the loop.
    while (!error) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got == 0)
            break;
        if (got > 0)
            AddToFingerprint(read, buffer.data(), got);
        else if (errno != EINTR)
            error = errno;
    }
    ::close(fd);
    // The caller's fingerprint is left untouched on any error, never partly filled.
    if (!error)
        fingerprint = read;
    return error;
}
