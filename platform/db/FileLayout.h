#pragma once
// The layouts of encrypted database files that this program writes and reads: the page size and
// the rounds of the key derivation (PBKDF2-HMAC-SHA1 from the password and the file's salt). The
// engine cannot read either from a file before the key is right, so a file is opened with each
// layout in turn, newest first; a wrong layout fails as a wrong password does.
//
// Files written now have 4 KiB pages: a catalogue is read by scanning whole tables, and every page
// has a fixed cost (reading, decrypting and checking it), paid four times less often than with the
// 1 KiB pages of the first layout. The derivation has few rounds: the password is kept in the key
// file beside the catalogue, so whoever can read the catalogue can read the key, and rounds that
// would slow the guessing of a password buy nothing here but start-up time.
//
// The engine's own shell opens a file with the pragmas of its layout after the key:
//   first layout:   PRAGMA cipher_page_size = 1024; PRAGMA kdf_iter = 64000;  (the engine's defaults)
//   current layout: PRAGMA cipher_page_size = 4096; PRAGMA kdf_iter = 1000;
#include <array>
#include <string>

namespace orv {

struct FileLayout {
    int pageSize;
    int kdfIterations;

    // The pragmas that give a keyed connection this layout, run before its first statement.
    std::string Pragmas() const {
        return "PRAGMA cipher_page_size = " + std::to_string(pageSize) + "; PRAGMA kdf_iter = " +
               std::to_string(kdfIterations) + ";";
    }
};

// Written into every new file.
inline constexpr FileLayout kCurrentFileLayout{4096, 1000};
// Catalogues written before: the engine's defaults.
inline constexpr FileLayout kFirstFileLayout{1024, 64000};
// Tried in this order when a file is opened.
inline constexpr std::array<FileLayout, 2> kReadableFileLayouts{kCurrentFileLayout, kFirstFileLayout};

}  // namespace orv
