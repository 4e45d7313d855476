// What this process may do with a file, as the system judges it.
#pragma once

#include <QString>
#include <optional>

// True when this process may write the file: the system's judgement for its
// effective user and groups (an administrator, a member of the file's group),
// not the owner's write bit. A file without any write bit counts as marked
// read-only and is refused to an administrator too.
bool MayWriteFile(const QString& path);

// Which file a path names: another file renamed over it, or the same path
// made anew, has another identity.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity&) const = default;
};
// None when the path names no file.
std::optional<FileIdentity> IdentityOf(const QString& path);
