#pragma once
// Crash and full-disk tests of the settings file: counts the write calls that reach the file
// and can kill the process half-way through one of them, as a power cut or a killed app would,
// or fail them as a full disk does. Only the tests and the soak runs arm it; the game never does.

namespace tw {

// From now on, the `n`th write call to a settings file (counting from 1) writes half of its
// bytes and then kills the process with SIGKILL. `n` of 0 or less only counts.
void killAtStoreWrite(long n);

// From now on, after `n` more write calls to a settings file go through, every write fails as
// on a full disk (ENOSPC) until this is called again; a negative `n` lets every write through.
void failStoreWritesAsFullAfter(long n);

// Write calls to the settings files counted since either of the above was first called.
long storeWriteCount();

}  // namespace tw
