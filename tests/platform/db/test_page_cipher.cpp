// The page cipher that replaces the engine's own: published test vectors for both primitives, and
// files written by either side read by the other (the engine's own shell being the other side),
// where ours is installed.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "DbTestSupport.h"
#include "platform/db/Database.h"
#include "platform/db/FileLayout.h"
#include "platform/db/cipher/PageCipher.h"
#include "platform/db/Recordset.h"

namespace orv {
namespace {

using test::kPassword;
using test::TempDir;

std::vector<unsigned char> Hex(const std::string& hex) {
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string HmacHex(const std::vector<unsigned char>& key, const std::string& part1, const std::string& part2) {
    std::array<unsigned char, 20> out{};
    const auto a = Bytes(part1);
    const auto b = Bytes(part2);
    pagecipher::Hmac(key.data(), static_cast<int>(key.size()), a.data(), static_cast<int>(a.size()),
                       b.empty() ? nullptr : b.data(), static_cast<int>(b.size()), out.data());
    std::string hex;
    char digits[3];
    for (unsigned char c : out) {
        std::snprintf(digits, sizeof digits, "%02x", c);
        hex += digits;
    }
    return hex;
}

// RFC 2202's HMAC-SHA1 cases; the message split in two as the engine passes page and page number.
// Keys change from call to call, so a kept key state that is not renewed shows up.
TEST(PageCipher, HmacMatchesPublishedVectors) {
    struct Case {
        std::vector<unsigned char> key;
        std::string part1, part2, digest;
    };
    const std::vector<Case> cases = {
        {std::vector<unsigned char>(20, 0x0b), "Hi Th", "ere", "b617318655057264e28bc0b6fb378c8ef146be00"},
        {Bytes("Jefe"), "what do ya want for nothing?", "", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {std::vector<unsigned char>(20, 0x0b), "Hi There", "", "b617318655057264e28bc0b6fb378c8ef146be00"},
        {std::vector<unsigned char>(80, 0xaa), "Test Using Larger Than Block-Size Key - ", "Hash Key First",
         "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
        {std::vector<unsigned char>(80, 0xaa), "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
         "", "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
    };
    for (const Case& c : cases) EXPECT_EQ(HmacHex(c.key, c.part1, c.part2), c.digest) << c.part1 << c.part2;
}

// SP 800-38A's CBC-AES256 vectors both ways, then again under another key and back.
TEST(PageCipher, AesCbcMatchesPublishedVectorsInBothDirections) {
    const auto key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = Hex("000102030405060708090a0b0c0d0e0f");
    const auto plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                           "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const auto cipher = Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                            "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    auto otherKey = key;
    otherKey[31] ^= 0x01;
    for (int round = 0; round < 2; ++round) {
        std::vector<unsigned char> out(plain.size());
        ASSERT_TRUE(pagecipher::Cipher(1, key.data(), iv.data(), plain.data(), static_cast<int>(plain.size()), out.data()));
        EXPECT_EQ(out, cipher);
        ASSERT_TRUE(pagecipher::Cipher(0, key.data(), iv.data(), cipher.data(), static_cast<int>(cipher.size()), out.data()));
        EXPECT_EQ(out, plain);
        // Another key gives another text, which decrypts back under that key.
        ASSERT_TRUE(pagecipher::Cipher(1, otherKey.data(), iv.data(), plain.data(), static_cast<int>(plain.size()), out.data()));
        EXPECT_NE(out, cipher);
        std::vector<unsigned char> back(plain.size());
        ASSERT_TRUE(pagecipher::Cipher(0, otherKey.data(), iv.data(), out.data(), static_cast<int>(out.size()), back.data()));
        EXPECT_EQ(back, plain);
    }
    // A size that is not whole blocks is refused, not padded.
    std::vector<unsigned char> out(plain.size());
    EXPECT_FALSE(pagecipher::Cipher(1, key.data(), iv.data(), plain.data(), 20, out.data()));
}

// Runs the engine's own shell on a file with a script on its input; its output.
std::string Shell(const std::string& file, const std::string& script) {
    TempDir dir;
    const std::string input = dir.File("script.sql");
    std::ofstream(input) << script;
    const std::string command = "sqlcipher '" + file + "' < '" + input + "' 2>&1";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        ::pclose(pipe);
    }
    return output;
}

// Files written with ours open in the engine's shell and the other way round: the format is the
// engine's own, so catalogues move freely between this program and any other reader.
TEST(PageCipher, FilesAreReadableByTheEngineAndTheOtherWayRound) {
    if (!pagecipher::Install()) GTEST_SKIP() << "the engine's own page cipher is in use";
    TempDir dir;
    const std::string ours = dir.File("ours.mdb");
    {
        Database db = Database::Create(ours, kPassword);
        db.Execute("CREATE TABLE T (k INTEGER, v TEXT)");
        // Enough rows for interior and overflow pages, in one transaction.
        db.BeginTrans();
        for (int i = 0; i < 300; ++i)
            db.Execute("INSERT INTO T VALUES (?, ?)", {FieldValue(static_cast<long long>(i)), FieldValue(std::string(5000, static_cast<char>('a' + i % 26)))});
        db.CommitTrans();
    }
    const std::string key = "PRAGMA key='" + kPassword + "';\n" + kCurrentFileLayout.Pragmas() + "\n";
    EXPECT_EQ(Shell(ours, key + "SELECT count(*), sum(k), sum(length(v)) FROM T;\n"),
              "300|44850|1500000\n");

    const std::string theirs = dir.File("theirs.mdb");
    Shell(theirs, key + "CREATE TABLE T (k INTEGER, v TEXT);\n"
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250)\n"
                  "INSERT INTO T SELECT i, substr(hex(randomblob(600)), 1, 1000) FROM n;\n");
    Database db = Database::Open(theirs, true, true, kPassword);
    Recordset rs = db.OpenRecordset("SELECT count(*) AS n, sum(k) AS s, sum(length(v)) AS l FROM T", RecordsetType::Dynaset, {"T"});
    EXPECT_EQ(rs.Field("n").ToText(), "250");
    EXPECT_EQ(rs.Field("s").ToText(), "31375");
    EXPECT_EQ(rs.Field("l").ToText(), "250000");
}

}  // namespace
}  // namespace orv
