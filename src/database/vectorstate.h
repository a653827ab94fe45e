#pragma once
// Some vectorised library code returns with the upper halves of the AVX registers still in
// use. Until they are cleared, every SSE instruction on the same thread pays for merging
// them, and the SHA-1 rounds of the database's key derivation (SSE code) then take about
// twice as long. Clearing them just before the key is derived costs one instruction.

namespace qx::db {

// Clears the upper halves of the vector registers on this thread; nothing on processors
// without AVX.
void clearUpperVectorState();

} // namespace qx::db
