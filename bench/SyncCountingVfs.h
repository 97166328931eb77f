#pragma once

#include <cstdint>

// Counts the file syncs (fsync) that SQLite asks of the operating system and
// the wall time they take, for every database opened after Install().
// It wraps the default file system of SQLite and becomes the default itself.
class SyncCountingVfs
{
public:
    static void Install();
    static void Reset();
    static int64_t Syncs();
    static double SyncMs();
};
