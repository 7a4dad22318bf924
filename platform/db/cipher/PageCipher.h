#pragma once
// A page cipher for the engine's encrypted files that keeps its cipher contexts and HMAC key state
// from page to page; the engine's own provider sets both up again for every page. It is installed
// only where every condition of README.md in this folder holds; anywhere else, and whenever
// ORVANE_ENGINE_CIPHER=1 is set, the engine's own provider stays. Files are the same either way.
#include <cstddef>

namespace orv::pagecipher {

// Installs ours in place of the engine's provider, once, before the first key is given. True
// when ours is in use, false when the engine's own is.
bool Install();

// HMAC-SHA1 of in followed by in2.
void Hmac(const unsigned char* key, int keySize, const unsigned char* in, int inSize, const unsigned char* in2,
          int in2Size, unsigned char* out);
// AES-256-CBC without padding, mode 1 encrypting and 0 decrypting; size a multiple of 16.
bool Cipher(int mode, const unsigned char* key, const unsigned char* iv, const unsigned char* in, int size,
            unsigned char* out);

}  // namespace orv::pagecipher
