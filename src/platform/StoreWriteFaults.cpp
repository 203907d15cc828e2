// The write calls are caught through SQLite's own table of system calls, so the kill happens
// inside the very write the store asked for, between any two bytes of a journal frame.
#include "platform/StoreWriteFaults.h"

#include <cerrno>
#include <signal.h>
#include <sqlite3.h>
#include <sys/types.h>
#include <unistd.h>

namespace tw {
namespace {

using WriteFn = ssize_t (*)(int, const void*, size_t);
using PwriteFn = ssize_t (*)(int, const void*, size_t, off_t);

long gWrites = 0;
long gKillAt = 0;
long gFullAfter = -1;  // writes counted beyond this one fail as on a full disk; -1: none do
WriteFn gWrite = nullptr;
PwriteFn gPwrite = nullptr;
PwriteFn gPwrite64 = nullptr;

// Counts one write of `size` bytes; returns how many may go through before the kill, or
// `size` when this is not the one.
size_t admit(size_t size) {
    ++gWrites;
    return gKillAt > 0 && gWrites == gKillAt ? size / 2 : size;
}

bool diskFull() { return gFullAfter >= 0 && gWrites > gFullAfter; }

[[noreturn]] void die() {
    ::kill(::getpid(), SIGKILL);
    for (;;) ::pause();
}

ssize_t countedWrite(int fd, const void* data, size_t size) {
    const size_t allowed = admit(size);
    if (diskFull()) {
        errno = ENOSPC;
        return -1;
    }
    if (allowed == size) return gWrite(fd, data, size);
    if (allowed > 0) gWrite(fd, data, allowed);
    die();
}

ssize_t countedPwrite(int fd, const void* data, size_t size, off_t offset) {
    const size_t allowed = admit(size);
    if (diskFull()) {
        errno = ENOSPC;
        return -1;
    }
    if (allowed == size) return gPwrite(fd, data, size, offset);
    if (allowed > 0) gPwrite(fd, data, allowed, offset);
    die();
}

ssize_t countedPwrite64(int fd, const void* data, size_t size, off_t offset) {
    const size_t allowed = admit(size);
    if (diskFull()) {
        errno = ENOSPC;
        return -1;
    }
    if (allowed == size) return gPwrite64(fd, data, size, offset);
    if (allowed > 0) gPwrite64(fd, data, allowed, offset);
    die();
}

void install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (vfs == nullptr || vfs->iVersion < 3 || vfs->xGetSystemCall == nullptr) return;
    gWrite = reinterpret_cast<WriteFn>(vfs->xGetSystemCall(vfs, "write"));
    gPwrite = reinterpret_cast<PwriteFn>(vfs->xGetSystemCall(vfs, "pwrite"));
    gPwrite64 = reinterpret_cast<PwriteFn>(vfs->xGetSystemCall(vfs, "pwrite64"));
    if (gWrite) vfs->xSetSystemCall(vfs, "write", reinterpret_cast<sqlite3_syscall_ptr>(&countedWrite));
    if (gPwrite) vfs->xSetSystemCall(vfs, "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&countedPwrite));
    if (gPwrite64) vfs->xSetSystemCall(vfs, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&countedPwrite64));
}

}  // namespace

void killAtStoreWrite(long n) {
    install();
    gKillAt = n > 0 ? gWrites + n : 0;
}

void failStoreWritesAsFullAfter(long n) {
    install();
    gFullAfter = n >= 0 ? gWrites + n : -1;
}

long storeWriteCount() { return gWrites; }

}  // namespace tw
