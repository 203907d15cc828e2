#pragma once
// Crash tests of the settings file: counts the write calls that reach the file and can kill
// the process half-way through one of them, as a power cut or a killed app would. Only the
// crash tests and the soak runs arm it; the game never does.

namespace tw {

// From now on, the `n`th write call to a settings file (counting from 1) writes half of its
// bytes and then kills the process with SIGKILL. `n` of 0 or less only counts.
void killAtStoreWrite(long n);

// Write calls to the settings files counted since killAtStoreWrite was first called.
long storeWriteCount();

}  // namespace tw
