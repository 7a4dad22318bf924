// The page cipher the engine uses for encrypted files: the same algorithms as its own (AES-256-CBC
// and HMAC-SHA1 per page), with the cipher contexts and the HMAC key's pad states kept from page to
// page. The engine's own provider sets both up again for every page it reads or writes, which costs
// more than the cryptography itself on a catalogue of thousands of small pages.
//
// The engine takes a provider as a table of functions. Its layout belongs to the engine's version,
// so ours is installed only on the version it was written for, and only after the engine's own
// functions and ours have given the same answers on a test page; otherwise the engine's stays.
// The plain SHA-1 state is copied by value from page to page; the general digest interface would
// allocate a context for every copy. OpenSSL 3 marks the plain interface deprecated, not removed.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <strings.h>

#include <array>
#include <cstring>
#include <string>

#include "platform/db/DbInternal.h"

extern "C" {
// The engine's provider registry (exported by the library, not declared in its public header).
void sqlcipher_activate(void);
void* sqlcipher_get_provider(void);
int sqlcipher_register_provider(void* provider);
void* sqlcipher_malloc(int size);
}

namespace orv::dbdetail {

namespace {

// The provider table of engine version 3.4: twenty function pointers; we replace two, and wrap the
// key derivation to see the key it derives.
using Slot = void*;
constexpr int kSlotCount = 20;
constexpr int kHmacSlot = 5;
constexpr int kKdfSlot = 6;
constexpr int kCipherSlot = 7;
constexpr int kGetCipherSlot = 9;

using HmacFn = int (*)(void* ctx, unsigned char* key, int keySize, unsigned char* in, int inSize, unsigned char* in2,
                       int in2Size, unsigned char* out);
using CipherFn = int (*)(void* ctx, int mode, unsigned char* key, int keySize, unsigned char* iv, unsigned char* in,
                         int inSize, unsigned char* out);
using GetCipherFn = const char* (*)(void* ctx);
using KdfFn = int (*)(void* ctx, const unsigned char* pass, int passSize, unsigned char* salt, int saltSize,
                      int iterations, int keySize, unsigned char* key);

HmacFn g_stockHmac = nullptr;
KdfFn g_stockKdf = nullptr;
CipherFn g_stockCipher = nullptr;
GetCipherFn g_stockGetCipher = nullptr;

// Fetched once: looking the algorithm up is a large part of what the engine pays per page.
const EVP_CIPHER* Aes256Cbc() {
    static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    return cipher;
}

constexpr int kAesKeySize = 32;
constexpr int kShaBlock = 64;

// Per thread: the last HMAC key's pad states and one cipher context per direction with its key.
// Everything is wiped when the thread ends.
struct CipherState {
    std::array<unsigned char, kShaBlock> hmacKey{};
    int hmacKeySize = -1;
    SHA_CTX inner{};
    SHA_CTX outer{};
    std::array<EVP_CIPHER_CTX*, 2> ctx{};
    std::array<std::array<unsigned char, kAesKeySize>, 2> cipherKey{};
    std::array<bool, 2> keyed{};

    CipherState() = default;
    CipherState(const CipherState&) = delete;
    CipherState& operator=(const CipherState&) = delete;
    ~CipherState() {
        for (EVP_CIPHER_CTX* c : ctx) EVP_CIPHER_CTX_free(c);  // wipes its key schedule
        OPENSSL_cleanse(hmacKey.data(), hmacKey.size());
        OPENSSL_cleanse(&inner, sizeof inner);
        OPENSSL_cleanse(&outer, sizeof outer);
        OPENSSL_cleanse(cipherKey.data(), sizeof cipherKey);
    }
};

CipherState& State() {
    thread_local CipherState state;
    return state;
}

void SetHmacKey(CipherState& s, const unsigned char* key, int keySize) {
    std::array<unsigned char, kShaBlock> block{};
    if (keySize > kShaBlock)
        SHA1(key, static_cast<std::size_t>(keySize), block.data());
    else
        std::memcpy(block.data(), key, static_cast<std::size_t>(keySize));
    std::array<unsigned char, kShaBlock> pad{};
    for (int i = 0; i < kShaBlock; ++i) pad[i] = block[i] ^ 0x36;
    SHA1_Init(&s.inner);
    SHA1_Update(&s.inner, pad.data(), pad.size());
    for (int i = 0; i < kShaBlock; ++i) pad[i] = block[i] ^ 0x5c;
    SHA1_Init(&s.outer);
    SHA1_Update(&s.outer, pad.data(), pad.size());
    OPENSSL_cleanse(block.data(), block.size());
    OPENSSL_cleanse(pad.data(), pad.size());
    // A key longer than the block is remembered by its first bytes and size only if it fits.
    if (keySize <= kShaBlock) {
        std::memcpy(s.hmacKey.data(), key, static_cast<std::size_t>(keySize));
        s.hmacKeySize = keySize;
    } else {
        s.hmacKeySize = -1;
    }
}

int FastHmac(void* ctx, unsigned char* key, int keySize, unsigned char* in, int inSize, unsigned char* in2,
             int in2Size, unsigned char* out) {
    (void)ctx;
    if (in == nullptr || key == nullptr || keySize < 0 || inSize < 0 || in2Size < 0) return SQLITE_ERROR;
    PageHmac(key, keySize, in, inSize, in2, in2Size, out);
    return SQLITE_OK;
}

int FastCipher(void* ctx, int mode, unsigned char* key, int keySize, unsigned char* iv, unsigned char* in,
               int inSize, unsigned char* out) {
    // Anything but the engine's default cipher goes to the engine's own function.
    const char* name = g_stockGetCipher ? g_stockGetCipher(ctx) : nullptr;
    if (keySize != kAesKeySize || (mode != 0 && mode != 1) || name == nullptr ||
        strcasecmp(name, "aes-256-cbc") != 0)
        return g_stockCipher(ctx, mode, key, keySize, iv, in, inSize, out);
    return PageCipher(mode, key, iv, in, inSize, out) ? SQLITE_OK : SQLITE_ERROR;
}

// The armed capture of this thread (CaptureDerivedKey).
struct KeyCapture {
    const std::string* password = nullptr;
    DerivedKey* out = nullptr;
};
thread_local KeyCapture t_capture;

int CapturingKdf(void* ctx, const unsigned char* pass, int passSize, unsigned char* salt, int saltSize,
                 int iterations, int keySize, unsigned char* key) {
    const int rc = g_stockKdf(ctx, pass, passSize, salt, saltSize, iterations, keySize, key);
    KeyCapture& c = t_capture;
    if (rc == SQLITE_OK && c.out != nullptr && !c.out->known && keySize == static_cast<int>(c.out->bytes.size()) &&
        pass != nullptr && passSize == static_cast<int>(c.password->size()) &&
        CRYPTO_memcmp(pass, c.password->data(), c.password->size()) == 0) {
        std::memcpy(c.out->bytes.data(), key, c.out->bytes.size());
        c.out->known = true;
    }
    return rc;
}

// The engine's key derivation against the published PBKDF2-HMAC-SHA1 vector (RFC 6070): the slot
// wrapped must be the one it is taken for.
bool KdfAgrees(void* stockCtx) {
    static const unsigned char kExpected[20] = {0xea, 0x6c, 0x01, 0x4d, 0xc7, 0x2d, 0x6f, 0x8c, 0xcd, 0x1e,
                                                0xd9, 0x2a, 0xce, 0x1d, 0x41, 0xf0, 0xd8, 0xde, 0x89, 0x57};
    unsigned char salt[] = {'s', 'a', 'l', 't'};
    const unsigned char pass[] = {'p', 'a', 's', 's', 'w', 'o', 'r', 'd'};
    unsigned char out[20] = {};
    return g_stockKdf(stockCtx, pass, 8, salt, 4, 2, 20, out) == SQLITE_OK && std::memcmp(out, kExpected, 20) == 0;
}

// The engine's version, read through a connection of its own.
bool KnownEngineVersion() {
    sqlite3* db = nullptr;
    bool known = false;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA cipher_version", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            known = text != nullptr && std::strncmp(text, "3.4.", 4) == 0;
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return known;
}

// Ours against the engine's on a test page: both directions, two keys, the HMAC in two parts.
bool AgreesWithEngine(void* stockCtx) {
    std::array<unsigned char, 1024> page{};
    std::array<unsigned char, kAesKeySize> key{};
    std::array<unsigned char, 16> iv{};
    for (std::size_t i = 0; i < page.size(); ++i) page[i] = static_cast<unsigned char>(i * 7 + 3);
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<unsigned char>(i * 13 + 1);
    for (std::size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<unsigned char>(i * 5 + 9);
    std::array<unsigned char, 4> pageNo{0, 0, 0, 7};
    std::array<unsigned char, 20> theirs{};
    std::array<unsigned char, 20> ours{};
    std::array<unsigned char, 1024> a{};
    std::array<unsigned char, 1024> b{};
    for (int round = 0; round < 2; ++round) {
        if (g_stockHmac(stockCtx, key.data(), kAesKeySize, page.data(), 1000, pageNo.data(), 4, theirs.data()) !=
            SQLITE_OK)
            return false;
        PageHmac(key.data(), kAesKeySize, page.data(), 1000, pageNo.data(), 4, ours.data());
        if (theirs != ours) return false;
        for (int mode = 1; mode >= 0; --mode) {
            if (g_stockCipher(stockCtx, mode, key.data(), kAesKeySize, iv.data(), page.data(), 1024, a.data()) !=
                SQLITE_OK)
                return false;
            if (!PageCipher(mode, key.data(), iv.data(), page.data(), 1024, b.data()) || a != b) return false;
        }
        key[0] ^= 0xff;
    }
    return true;
}

bool Install() {
    // The engine's memory statistics take one lock of the whole program on every allocation, which
    // the readers of a query in parts (PartRead.cpp) would contend for; nothing reads them.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    if (sqlite3_initialize() != SQLITE_OK || !KnownEngineVersion()) return false;
    if (Aes256Cbc() == nullptr) return false;
    // Held for the life of the program, so the engine never drops the table installed here.
    sqlcipher_activate();
    auto* stock = static_cast<Slot*>(sqlcipher_get_provider());
    if (stock == nullptr) return false;
    g_stockHmac = reinterpret_cast<HmacFn>(stock[kHmacSlot]);
    g_stockCipher = reinterpret_cast<CipherFn>(stock[kCipherSlot]);
    g_stockGetCipher = reinterpret_cast<GetCipherFn>(stock[kGetCipherSlot]);
    // The engine's functions take their provider context: a fresh one of the stock provider.
    using CtxInitFn = int (*)(void**);
    using CtxFreeFn = int (*)(void**);
    constexpr int kCtxInitSlot = 16;
    constexpr int kCtxFreeSlot = 17;
    constexpr int kSetCipherSlot = 8;
    using SetCipherFn = int (*)(void*, const char*);
    void* stockCtx = nullptr;
    if (reinterpret_cast<CtxInitFn>(stock[kCtxInitSlot])(&stockCtx) != SQLITE_OK || stockCtx == nullptr) return false;
    const bool agrees = reinterpret_cast<SetCipherFn>(stock[kSetCipherSlot])(stockCtx, "aes-256-cbc") == SQLITE_OK &&
                        AgreesWithEngine(stockCtx);
    g_stockKdf = reinterpret_cast<KdfFn>(stock[kKdfSlot]);
    const bool kdfKnown = agrees && KdfAgrees(stockCtx);
    reinterpret_cast<CtxFreeFn>(stock[kCtxFreeSlot])(&stockCtx);
    if (!agrees) return false;
    auto* ours = static_cast<Slot*>(sqlcipher_malloc(static_cast<int>(sizeof(Slot) * kSlotCount)));
    if (ours == nullptr) return false;
    std::memcpy(ours, stock, sizeof(Slot) * kSlotCount);
    ours[kHmacSlot] = reinterpret_cast<Slot>(&FastHmac);
    ours[kCipherSlot] = reinterpret_cast<Slot>(&FastCipher);
    if (kdfKnown) ours[kKdfSlot] = reinterpret_cast<Slot>(&CapturingKdf);
    return sqlcipher_register_provider(ours) == SQLITE_OK;
}

}  // namespace

void PageHmac(const unsigned char* key, int keySize, const unsigned char* in, int inSize, const unsigned char* in2,
              int in2Size, unsigned char* out) {
    CipherState& s = State();
    if (s.hmacKeySize != keySize || keySize > kShaBlock ||
        std::memcmp(s.hmacKey.data(), key, static_cast<std::size_t>(keySize)) != 0)
        SetHmacKey(s, key, keySize);
    SHA_CTX c = s.inner;
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1_Update(&c, in, static_cast<std::size_t>(inSize));
    if (in2 != nullptr && in2Size > 0) SHA1_Update(&c, in2, static_cast<std::size_t>(in2Size));
    SHA1_Final(digest.data(), &c);
    c = s.outer;
    SHA1_Update(&c, digest.data(), digest.size());
    SHA1_Final(out, &c);
    OPENSSL_cleanse(&c, sizeof c);
}

bool PageCipher(int mode, const unsigned char* key, const unsigned char* iv, const unsigned char* in, int size,
                unsigned char* out) {
    if ((mode != 0 && mode != 1) || size < 0) return false;
    if (Aes256Cbc() == nullptr) return false;
    CipherState& s = State();
    EVP_CIPHER_CTX*& ctx = s.ctx[static_cast<std::size_t>(mode)];
    auto& known = s.cipherKey[static_cast<std::size_t>(mode)];
    bool& keyed = s.keyed[static_cast<std::size_t>(mode)];
    if (ctx == nullptr && (ctx = EVP_CIPHER_CTX_new()) == nullptr) return false;
    if (!keyed || std::memcmp(known.data(), key, kAesKeySize) != 0) {
        keyed = false;
        if (!EVP_CipherInit_ex(ctx, Aes256Cbc(), nullptr, key, iv, mode) || !EVP_CIPHER_CTX_set_padding(ctx, 0))
            return false;
        std::memcpy(known.data(), key, kAesKeySize);
        keyed = true;
    } else if (!EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, iv, -1)) {
        return false;
    }
    int written = 0;
    int last = 0;
    if (!EVP_CipherUpdate(ctx, out, &written, in, size) || !EVP_CipherFinal_ex(ctx, out + written, &last)) return false;
    return written + last == size;
}

void WipeBytes(void* p, std::size_t n) { OPENSSL_cleanse(p, n); }

void DerivedKey::Wipe() {
    OPENSSL_cleanse(bytes.data(), bytes.size());
    known = false;
}

void CaptureDerivedKey(const std::string* password, DerivedKey* out) {
    t_capture.password = out != nullptr ? password : nullptr;
    t_capture.out = password != nullptr ? out : nullptr;
}

bool InstallPageCipher() {
    static const bool installed = Install();
    return installed;
}

}  // namespace orv::dbdetail
