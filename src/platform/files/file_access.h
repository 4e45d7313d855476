// What this process may do with a file, as the system judges it.
#pragma once

#include <QString>
#include <optional>

// True when this process may write the file: the system's judgement for its
// effective user and groups (an administrator, a member of the file's group),
// not the owner's write bit. A file without any write bit counts as marked
// read-only and is refused to an administrator too.
bool MayWriteFile(const QString& path);

// The folder that holds the file a path names, after symbolic links: where
// SQLite writes its journal while it changes the file.
QString FolderHolding(const QString& path);
// True when this process may create and remove files in the folder, as the
// system judges it for the effective user and groups.
bool MayWriteFolder(const QString& folder);

// What a path names once symbolic links are followed. A path the system
// cannot follow (a link that loops, a folder that may not be searched)
// comes with the system's own reason.
struct PathTarget {
    enum Kind { File, Folder, OtherKind, Missing, Unreachable };
    Kind kind = Missing;
    QString systemReason;
};
PathTarget TargetOf(const QString& path);

// Which file a path names: another file renamed over it, or the same path
// made anew, has another identity.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity&) const = default;
};
// None when the path names no file.
std::optional<FileIdentity> IdentityOf(const QString& path);
