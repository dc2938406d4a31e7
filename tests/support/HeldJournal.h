#pragma once

#include <QByteArray>
#include <QString>

// A second copy of the program holding the lock of a step it is taking: an open file description
// of the journal of its own, locked as a step locks it. Released when the object goes.
class HeldJournal {
public:
    explicit HeldJournal(const QString& path);
    // For a forked child, which may not allocate: the path already in the file system's encoding.
    explicit HeldJournal(const QByteArray& nativePath);
    ~HeldJournal();
    HeldJournal(const HeldJournal&) = delete;
    HeldJournal& operator=(const HeldJournal&) = delete;

    bool held() const { return held_; }
    void release();

private:
    int fd_ = -1;
    bool held_ = false;
};
