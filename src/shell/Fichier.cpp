// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Fichier.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Saves a file so that its old contents stay in place until the new ones are complete. The bytes
// go to a temporary file next to the target, are synced, and only then renamed over it; the first
// step that fails decides the reason printed on standard error. Folders are made on the way, and a
// separate sweep clears temporaries left by an interrupted run.
void report(const std::string& path, const char* what, int error) {
    std::fprintf(stderr, "Quelvane: cannot write %s: %s%s%s\n", path.c_str(), what, error ? ": " : "",
                 error ? std::strerror(error) : "");
}

// "saves/a.dat" gives "saves"; a bare "a.dat" gives an empty string, which the callers take as the
// working directory.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

// Parents are made first by recursion: for "a/b/c" with nothing there, "a", then "a/b", then
// "a/b/c". EEXIST counts as success because the folder may appear between stat and mkdir.
bool Fichier::ensureFolder(const std::string& folder) {
    if (folder.empty()) return true;
    struct stat st;
    if (stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    const std::string parent = folderOf(folder);
    if (!parent.empty() && parent != folder && !ensureFolder(parent)) return false;
    return mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST;
}

bool Fichier::writeAtomically(const std::string& path, const unsigned char* bytes, int size) {
    const std::string folder = folderOf(path);
    if (!ensureFolder(folder)) {
        report(path, "the folder cannot be made", errno);
        return false;
    }
    const std::string temporary = temporaryOf(path);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        report(path, "cannot create its temporary file", errno);
        return false;
    }
    int error = 0;
    const char* what = nullptr;
    int done = 0;
    // write may take fewer bytes than asked, so each pass resumes at `done`; an interrupted call
    // is simply repeated.
    while (done < size) {
        const ssize_t n = write(fd, bytes + done, static_cast<size_t>(size - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A return of 0 sets no errno, so a full disk is reported instead.
            error = n < 0 ? errno : ENOSPC;
            what = "the write failed";
            break;
        }
        done += static_cast<int>(n);
    }
    // On the disk before the rename, so that a power loss cannot leave a
    // renamed but empty file.
    if (!what && fsync(fd) != 0) {
        error = errno;
        what = "the sync failed";
    }
    // Closed even after a failure, to release the descriptor; `!what` keeps the first error from
    // being replaced.
    if (close(fd) != 0 && !what) {
        error = errno;
        what = "the close failed";
    }
    if (!what && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        what = "the rename failed";
    }
    if (what) {
        std::remove(temporary.c_str());
        report(path, what, error);
        return false;
    }
    // The rename itself is made lasting by syncing the folder.
    const int dirFd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

int Fichier::removeStaleTemporaries(const std::string& folder) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    static const char suffix[] = ".dat.tmp";
    const size_t n = sizeof suffix - 1;
    while (dirent* entry = readdir(dir)) {
        const size_t len = std::strlen(entry->d_name);
        // For "slot.dat.tmp" (12 characters, n = 8) the comparison starts at index 4. A name that
        // is only the suffix is left alone.
        if (len <= n || std::strcmp(entry->d_name + len - n, suffix) != 0) continue;
        std::string path = folder;
        if (!path.empty() && path.back() != '/') path += '/';
        path += entry->d_name;
        if (std::remove(path.c_str()) == 0) ++removed;
    }
    closedir(dir);
    return removed;
}
