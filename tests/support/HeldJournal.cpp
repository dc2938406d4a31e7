/*
 * Takes a non-blocking write lock on the whole journal through an open file description of its
 * own, and drops it when the file is closed.
 */
#include "HeldJournal.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

HeldJournal::HeldJournal(const QString& path)
    : HeldJournal(QFile::encodeName(path))
{
}

HeldJournal::HeldJournal(const QByteArray& nativePath)
{
    fd_ = ::open(nativePath.constData(), O_RDWR | O_CLOEXEC);
    // Zero l_start and l_len, counted from the file's start, cover the whole file.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    // OFD locks conflict even with other descriptions in the same process, unlike F_SETLK, and
    // fail at once rather than waiting.
    held_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &whole) == 0;
}

HeldJournal::~HeldJournal()
{
    release();
}

void HeldJournal::release()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}
