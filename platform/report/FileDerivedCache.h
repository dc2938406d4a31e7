#pragma once

#include <QString>

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include <sys/types.h>

// What tells one version of a file from another without reading it: a file replaced, rewritten
// or touched since has another.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileIdentity& other) const;
};

// The identity of the regular file under the name; none when no regular file stands there.
std::optional<FileIdentity> IdentityOfFile(const QString& path);

// What the run made of files (a parse, a decoded picture), kept for the `capacity` files used
// last and handed out again while the same version of the file stands under its name. Another
// file, or a changed one, is made again. A making that raises replaces nothing, and what was made
// of a file replaced while it was read is not kept.
template <class Value>
class FileDerivedCache {
public:
    explicit FileDerivedCache(std::size_t capacity)
        : capacity_(capacity)
    {
    }

    Value Get(const QString& path, const std::function<Value(const QString&)>& make)
    {
        const std::lock_guard<std::mutex> hold(lock_);
        const std::optional<FileIdentity> before = IdentityOfFile(path);
        auto kept = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.path == path; });
        if (before && kept != entries_.end() && kept->identity == *before) {
            std::rotate(entries_.begin(), kept, kept + 1);
            return entries_.front().value;
        }
        Value made = make(path);
        const std::optional<FileIdentity> after = IdentityOfFile(path);
        if (before && after && *before == *after) {
            if (kept != entries_.end())
                entries_.erase(kept);
            entries_.insert(entries_.begin(), Entry{path, *after, made});
            if (entries_.size() > capacity_)
                entries_.pop_back();
        }
        return made;
    }

private:
    struct Entry {
        QString path;
        FileIdentity identity;
        Value value;
    };

    const std::size_t capacity_;
    std::mutex lock_;
    std::vector<Entry> entries_;   // the one used last first
};
