/*
 * Reads a file's device, inode, size and nanosecond modification time with stat, so the cache can
 * tell whether the version under a name has changed; a stat failure or a non-regular file gives no
 * identity.
 */
#include "platform/report/FileDerivedCache.h"

#include <QFile>

#include <sys/stat.h>

bool FileIdentity::operator==(const FileIdentity& other) const
{
    return device == other.device && inode == other.inode && size == other.size
           && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

std::optional<FileIdentity> IdentityOfFile(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}
