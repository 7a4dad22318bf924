// The page cipher (README.md in this folder says when it is installed and what it relies on): the
// engine's algorithms for encrypted files, AES-256-CBC and HMAC-SHA1 per page, with the cipher
// contexts and the HMAC key's pad states kept from page to page.
//
// The plain SHA-1 state is copied by value from page to page; the general digest interface would
// allocate a context for every copy. OpenSSL 3 marks the plain interface deprecated, not removed.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "platform/db/cipher/PageCipher.h"

#include <dlfcn.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sqlite3.h>
#include <strings.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

namespace orv::pagecipher {

namespace {

// The provider table of engine version 3.4: twenty function pointers, of which we replace two.
using Slot = void*;
constexpr int kSlotCount = 20;
constexpr int kHmacSlot = 5;
constexpr int kCipherSlot = 7;
constexpr int kSetCipherSlot = 8;
constexpr int kGetCipherSlot = 9;
constexpr int kCtxInitSlot = 16;
constexpr int kCtxFreeSlot = 17;

using HmacFn = int (*)(void* ctx, unsigned char* key, int keySize, unsigned char* in, int inSize, unsigned char* in2,
                       int in2Size, unsigned char* out);
using CipherFn = int (*)(void* ctx, int mode, unsigned char* key, int keySize, unsigned char* iv, unsigned char* in,
                         int inSize, unsigned char* out);
using GetCipherFn = const char* (*)(void* ctx);
using SetCipherFn = int (*)(void* ctx, const char* name);
using CtxFn = int (*)(void** ctx);

HmacFn g_stockHmac = nullptr;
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
    Hmac(key, keySize, in, inSize, in2, in2Size, out);
    return SQLITE_OK;
}

int FastCipher(void* ctx, int mode, unsigned char* key, int keySize, unsigned char* iv, unsigned char* in,
               int inSize, unsigned char* out) {
    // Anything but the engine's default cipher goes to the engine's own function.
    const char* name = g_stockGetCipher ? g_stockGetCipher(ctx) : nullptr;
    if (keySize != kAesKeySize || (mode != 0 && mode != 1) || name == nullptr ||
        strcasecmp(name, "aes-256-cbc") != 0)
        return g_stockCipher(ctx, mode, key, keySize, iv, in, inSize, out);
    return Cipher(mode, key, iv, in, inSize, out) ? SQLITE_OK : SQLITE_ERROR;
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
        Hmac(key.data(), kAesKeySize, page.data(), 1000, pageNo.data(), 4, ours.data());
        if (theirs != ours) return false;
        for (int mode = 1; mode >= 0; --mode) {
            if (g_stockCipher(stockCtx, mode, key.data(), kAesKeySize, iv.data(), page.data(), 1024, a.data()) !=
                SQLITE_OK)
                return false;
            if (!Cipher(mode, key.data(), iv.data(), page.data(), 1024, b.data()) || a != b) return false;
        }
        key[0] ^= 0xff;
    }
    return true;
}

// The engine's provider registry: exported by its library but not declared in its header, so
// looked up at run time; null when this engine lacks it.
struct Registry {
    void (*activate)();
    void* (*getProvider)();
    int (*registerProvider)(void*);
    void* (*allocate)(int);
};

template <class Fn>
bool Find(const char* name, Fn& out) {
    out = reinterpret_cast<Fn>(::dlsym(RTLD_DEFAULT, name));
    return out != nullptr;
}

bool FindRegistry(Registry& r) {
    return Find("sqlcipher_activate", r.activate) && Find("sqlcipher_get_provider", r.getProvider) &&
           Find("sqlcipher_register_provider", r.registerProvider) && Find("sqlcipher_malloc", r.allocate);
}

bool EngineCipherForced() {
    const char* value = std::getenv("ORVANE_ENGINE_CIPHER");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

bool InstallOnce() {
    if (EngineCipherForced()) return false;
    Registry registry{};
    if (!FindRegistry(registry)) return false;
    if (sqlite3_initialize() != SQLITE_OK || !KnownEngineVersion()) return false;
    if (Aes256Cbc() == nullptr) return false;
    // Held for the life of the program, so the engine never drops the table installed here.
    registry.activate();
    auto* stock = static_cast<Slot*>(registry.getProvider());
    if (stock == nullptr) return false;
    g_stockHmac = reinterpret_cast<HmacFn>(stock[kHmacSlot]);
    g_stockCipher = reinterpret_cast<CipherFn>(stock[kCipherSlot]);
    g_stockGetCipher = reinterpret_cast<GetCipherFn>(stock[kGetCipherSlot]);
    // The engine's functions take their provider context: a fresh one of the stock provider.
    void* stockCtx = nullptr;
    if (reinterpret_cast<CtxFn>(stock[kCtxInitSlot])(&stockCtx) != SQLITE_OK || stockCtx == nullptr) return false;
    const bool agrees = reinterpret_cast<SetCipherFn>(stock[kSetCipherSlot])(stockCtx, "aes-256-cbc") == SQLITE_OK &&
                        AgreesWithEngine(stockCtx);
    reinterpret_cast<CtxFn>(stock[kCtxFreeSlot])(&stockCtx);
    if (!agrees) return false;
    auto* ours = static_cast<Slot*>(registry.allocate(static_cast<int>(sizeof(Slot) * kSlotCount)));
    if (ours == nullptr) return false;
    std::memcpy(ours, stock, sizeof(Slot) * kSlotCount);
    ours[kHmacSlot] = reinterpret_cast<Slot>(&FastHmac);
    ours[kCipherSlot] = reinterpret_cast<Slot>(&FastCipher);
    return registry.registerProvider(ours) == SQLITE_OK;
}

}  // namespace

void Hmac(const unsigned char* key, int keySize, const unsigned char* in, int inSize, const unsigned char* in2,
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

bool Cipher(int mode, const unsigned char* key, const unsigned char* iv, const unsigned char* in, int size,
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

bool Install() {
    static const bool installed = InstallOnce();
    return installed;
}

}  // namespace orv::pagecipher
