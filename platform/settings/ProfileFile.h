#pragma once
// A settings file in the profile format: "[Section]" lines followed by "Key=Value" lines.
//
// Section and key names compare without regard to case (ASCII), a value is the text after the
// first "=" with blanks and tabs removed at both ends, and the first matching section and key win.
// A missing file, section or key reads as the caller's default. A write replaces the value of one
// key, or adds the key, its section or the file, and keeps every other line byte for byte; lines
// it adds end in CR LF. The file is replaced whole or not at all (see SafeFile.h): a symbolic link
// and the file's mode are kept, and a read-only file is left alone. A failed write gives false and
// is told through ReportWriteFailureOnce, so each file is reported at most once in a run.
// The file is read afresh on every call: nothing is cached.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class ProfileFile {
public:
    explicit ProfileFile(std::filesystem::path path) : m_path(std::move(path)) {}

    const std::filesystem::path& Path() const noexcept { return m_path; }

    // The value of section/key as a fixed buffer of bufferChars characters would receive it: at most
    // bufferChars - 1 bytes (never splitting a UTF-8 sequence). When the key is missing the default
    // is used instead, less its trailing blanks and cut the same way.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue,
                           std::size_t bufferChars) const;

    // The whole trimmed value, or nothing when the file, section or key is missing.
    std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;

    // The leading decimal integer of the value (optional sign; text that is no number gives 0),
    // or the default when the key is missing or its value is empty.
    int ReadInt(std::string_view section, std::string_view key, int defaultValue) const;

    // Sets section/key to value. False when the file could not be written.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value) const;

private:
    std::filesystem::path m_path;
};

// The leading decimal integer of a text as the profile integer read takes it: blanks skipped,
// optional sign, digits up to the first other character; 0 when there are none; clamped to int.
int LeadingProfileInt(std::string_view text);

}  // namespace orv
