/*
 * Puts a thin layer between SQLite and its default file system that passes calls on and times the
 * syncs on the way. Install() finds the real file system, sizes a combined file record and
 * registers the layer as the new default. From then on Open() sets up a pair of files in the
 * memory SQLite provides, and the file methods reach the real one through Real(). Sync() feeds two
 * totals, which Reset() clears and the getters return.
 */
#include "SyncCountingVfs.h"

#include <sqlite3.h>

#include <chrono>

namespace {

// Null until Install() has found a file system, so it doubles as the mark that the layer is in
// place.
sqlite3_vfs* g_real = nullptr;
int64_t g_syncs = 0;
double g_syncMs = 0;

// Our file, followed in the same allocation by the real one.
struct File
{
    // Has to stay first: SQLite knows only the sqlite3_file at the start of the block, and Real()
    // casts that pointer back to File.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f)
{
    return reinterpret_cast<File*>(f)->real;
}

int Close(sqlite3_file* f)
{
    const int rc = Real(f)->pMethods->xClose(Real(f));
    // A null method table is how SQLite recognises a file that is not open.
    f->pMethods = nullptr;
    return rc;
}
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) { return Real(f)->pMethods->xRead(Real(f), buf, n, off); }
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) { return Real(f)->pMethods->xWrite(Real(f), buf, n, off); }
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags)
{
    // The clock is monotonic, so a change of the system time cannot distort a duration. A sync
    // that fails is counted and timed like one that succeeds.
    const auto start = std::chrono::steady_clock::now();
    const int rc = Real(f)->pMethods->xSync(Real(f), flags);
    g_syncMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++g_syncs;
    return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out)
{
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 off, int n, void** out) { return Real(f)->pMethods->xFetch(Real(f), off, n, out); }
int Unfetch(sqlite3_file* f, sqlite3_int64 off, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), off, p); }

// Version 3 tells SQLite that the shared memory calls and the Fetch pair may be used, so the
// wrapped file's table has to provide them too.
const sqlite3_io_methods kMethods = {
    3, Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock, CheckReservedLock, FileControl, SectorSize,
    DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* file = reinterpret_cast<File*>(f);
    // The real file begins right behind our record, in the extra bytes that Install() asks for.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->base.pMethods = nullptr;
    const int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
    // SQLite calls xClose even after a failed open if the method table is set, so our table
    // follows the real file's state and not rc.
    if (file->real->pMethods)
        file->base.pMethods = &kMethods;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return g_real->xDelete(g_real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return g_real->xFullPathname(g_real, name, n, out); }
void* DlOpen(sqlite3_vfs*, const char* name) { return g_real->xDlOpen(g_real, name); }
void DlError(sqlite3_vfs*, int n, char* out) { g_real->xDlError(g_real, n, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return g_real->xDlSym(g_real, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { g_real->xDlClose(g_real, handle); }
int Randomness(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int Sleep(sqlite3_vfs*, int us) { return g_real->xSleep(g_real, us); }
int CurrentTime(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g_real->xCurrentTimeInt64(g_real, out); }

sqlite3_vfs g_vfs = {};

} // namespace

void SyncCountingVfs::Install()
{
    // A second lookup would find this layer as the default and make it forward to itself without
    // end.
    if (g_real)
        return;
    g_real = sqlite3_vfs_find(nullptr);
    if (!g_real)
        return;
    // SQLite allocates this many bytes per file: a 16-byte File before a real file of 120 bytes
    // gives 136. Version 2 covers the fields up to CurrentTimeInt64.
    g_vfs = sqlite3_vfs{2, int(sizeof(File)) + g_real->szOsFile, g_real->mxPathname, nullptr, "hb-sync-counting",
                        nullptr, Open, Delete, Access, FullPathname, DlOpen, DlError, DlSym, DlClose, Randomness,
                        Sleep, CurrentTime, GetLastError, CurrentTimeInt64, nullptr, nullptr, nullptr};
    // SQLite keeps the pointer, so g_vfs needs static storage.
    sqlite3_vfs_register(&g_vfs, 1);
}

void SyncCountingVfs::Reset()
{
    // Install() leaves the totals alone, so call this right before the stretch to be measured.
    g_syncs = 0;
    g_syncMs = 0;
}

int64_t SyncCountingVfs::Syncs()
{
    return g_syncs;
}

double SyncCountingVfs::SyncMs()
{
    return g_syncMs;
}
