// A file layer over the system's that reads a database file ahead in large blocks. The engine asks
// for one page at a time (1 KiB in the catalogue), so a scan of a large table costs one system
// call per page; served from a block read ahead, it costs one per 64 KiB. The bytes held are the
// file's own, still encrypted: the engine's codec sits above this layer.
//
// The block is dropped on every write, truncation and lock change (shared-memory locks included),
// so it never outlives what the connection knows of the file: a read transaction that starts anew
// reads the file anew.
#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/db/DbInternal.h"

namespace orv::dbdetail {

namespace {

constexpr int kBlockBytes = 64 * 1024;
constexpr int kMaxAheadRead = 8 * 1024;  // larger reads go straight to the file
constexpr const char* kVfsName = "orvane-readahead";

sqlite3_vfs g_vfs;
sqlite3_vfs* g_real = nullptr;

struct AheadFile {
    sqlite3_file base;  // first, as the engine sees the file
    sqlite3_file* real;  // the system layer's file, allocated right after this struct
    bool readAhead;      // the main database file only
    char* block;         // kBlockBytes, or null while nothing is held
    sqlite3_int64 blockStart;
    int blockLength;
};

AheadFile* Of(sqlite3_file* f) { return reinterpret_cast<AheadFile*>(f); }

void Drop(AheadFile* f) { f->blockLength = 0; }

int Close(sqlite3_file* file) {
    AheadFile* f = Of(file);
    const int rc = f->real->pMethods ? f->real->pMethods->xClose(f->real) : SQLITE_OK;
    sqlite3_free(f->block);
    f->block = nullptr;
    return rc;
}

// Fills the block with the file's bytes from the block boundary at or before offset, as many as
// the file holds (none past its end). False when the block cannot serve the read.
bool Fill(AheadFile* f, sqlite3_int64 offset) {
    sqlite3_int64 size = 0;
    if (f->real->pMethods->xFileSize(f->real, &size) != SQLITE_OK) return false;
    const sqlite3_int64 start = offset - offset % kBlockBytes;
    if (start >= size) return false;
    const int length = static_cast<int>(std::min<sqlite3_int64>(kBlockBytes, size - start));
    if (!f->block) {
        f->block = static_cast<char*>(sqlite3_malloc(kBlockBytes));
        if (!f->block) return false;
    }
    if (f->real->pMethods->xRead(f->real, f->block, length, start) != SQLITE_OK) {
        Drop(f);
        return false;
    }
    f->blockStart = start;
    f->blockLength = length;
    return true;
}

int Read(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
    AheadFile* f = Of(file);
    if (f->readAhead && amount > 0 && amount <= kMaxAheadRead) {
        auto held = [f, amount, offset] {
            return f->blockLength > 0 && offset >= f->blockStart &&
                   offset + amount <= f->blockStart + f->blockLength;
        };
        if (held() || (Fill(f, offset) && held())) {
            std::memcpy(out, f->block + (offset - f->blockStart), static_cast<std::size_t>(amount));
            return SQLITE_OK;
        }
    }
    return f->real->pMethods->xRead(f->real, out, amount, offset);
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    Drop(Of(file));
    return Of(file)->real->pMethods->xWrite(Of(file)->real, data, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    Drop(Of(file));
    return Of(file)->real->pMethods->xTruncate(Of(file)->real, size);
}

int Sync(sqlite3_file* file, int flags) { return Of(file)->real->pMethods->xSync(Of(file)->real, flags); }

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Of(file)->real->pMethods->xFileSize(Of(file)->real, size);
}

int Lock(sqlite3_file* file, int level) {
    Drop(Of(file));
    return Of(file)->real->pMethods->xLock(Of(file)->real, level);
}

int Unlock(sqlite3_file* file, int level) {
    Drop(Of(file));
    return Of(file)->real->pMethods->xUnlock(Of(file)->real, level);
}

int CheckReservedLock(sqlite3_file* file, int* out) {
    return Of(file)->real->pMethods->xCheckReservedLock(Of(file)->real, out);
}

int FileControl(sqlite3_file* file, int op, void* arg) {
    return Of(file)->real->pMethods->xFileControl(Of(file)->real, op, arg);
}

int SectorSize(sqlite3_file* file) { return Of(file)->real->pMethods->xSectorSize(Of(file)->real); }

int DeviceCharacteristics(sqlite3_file* file) {
    return Of(file)->real->pMethods->xDeviceCharacteristics(Of(file)->real);
}

int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** out) {
    return Of(file)->real->pMethods->xShmMap(Of(file)->real, page, pageSize, extend, out);
}

int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    Drop(Of(file));  // a write-ahead log's readers and checkpoints take these locks instead
    return Of(file)->real->pMethods->xShmLock(Of(file)->real, offset, n, flags);
}

void ShmBarrier(sqlite3_file* file) { Of(file)->real->pMethods->xShmBarrier(Of(file)->real); }

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Of(file)->real->pMethods->xShmUnmap(Of(file)->real, deleteFlag);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return Of(file)->real->pMethods->xFetch(Of(file)->real, offset, amount, out);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Of(file)->real->pMethods->xUnfetch(Of(file)->real, offset, page);
}

// The methods for files whose own layer offers those of version 1, 2 or 3.
sqlite3_io_methods MethodsOfVersion(int version) {
    sqlite3_io_methods m{};
    m.iVersion = version;
    m.xClose = Close;
    m.xRead = Read;
    m.xWrite = Write;
    m.xTruncate = Truncate;
    m.xSync = Sync;
    m.xFileSize = FileSize;
    m.xLock = Lock;
    m.xUnlock = Unlock;
    m.xCheckReservedLock = CheckReservedLock;
    m.xFileControl = FileControl;
    m.xSectorSize = SectorSize;
    m.xDeviceCharacteristics = DeviceCharacteristics;
    if (version >= 2) {
        m.xShmMap = ShmMap;
        m.xShmLock = ShmLock;
        m.xShmBarrier = ShmBarrier;
        m.xShmUnmap = ShmUnmap;
    }
    if (version >= 3) {
        m.xFetch = Fetch;
        m.xUnfetch = Unfetch;
    }
    return m;
}

const sqlite3_io_methods g_methods[3] = {MethodsOfVersion(1), MethodsOfVersion(2), MethodsOfVersion(3)};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    AheadFile* f = Of(file);
    f->base.pMethods = nullptr;
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->readAhead = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    f->block = nullptr;
    f->blockStart = 0;
    f->blockLength = 0;
    const int rc = g_real->xOpen(g_real, name, f->real, flags, outFlags);
    if (f->real->pMethods) {
        const int version = std::clamp(f->real->pMethods->iVersion, 1, 3);
        f->base.pMethods = &g_methods[version - 1];
    }
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) { return g_real->xDelete(g_real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return g_real->xFullPathname(g_real, name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return g_real->xDlOpen(g_real, name); }
void DlError(sqlite3_vfs*, int n, char* out) { g_real->xDlError(g_real, n, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return g_real->xDlSym(g_real, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { g_real->xDlClose(g_real, handle); }
int Randomness(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return g_real->xSleep(g_real, microseconds); }
int CurrentTime(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g_real->xCurrentTimeInt64(g_real, out); }

}  // namespace

const char* ReadAheadVfsName() {
    static std::once_flag once;
    static bool registered = false;
    std::call_once(once, [] {
        g_real = sqlite3_vfs_find(nullptr);
        if (!g_real || g_real->iVersion < 2 || !g_real->xCurrentTimeInt64) return;
        g_vfs.iVersion = 2;
        g_vfs.szOsFile = static_cast<int>(sizeof(AheadFile)) + g_real->szOsFile;
        g_vfs.mxPathname = g_real->mxPathname;
        g_vfs.zName = kVfsName;
        g_vfs.xOpen = Open;
        g_vfs.xDelete = Delete;
        g_vfs.xAccess = Access;
        g_vfs.xFullPathname = FullPathname;
        g_vfs.xDlOpen = DlOpen;
        g_vfs.xDlError = DlError;
        g_vfs.xDlSym = DlSym;
        g_vfs.xDlClose = DlClose;
        g_vfs.xRandomness = Randomness;
        g_vfs.xSleep = Sleep;
        g_vfs.xCurrentTime = CurrentTime;
        g_vfs.xGetLastError = GetLastError;
        g_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
        registered = sqlite3_vfs_register(&g_vfs, 0) == SQLITE_OK;
    });
    return registered ? kVfsName : nullptr;
}

}  // namespace orv::dbdetail
