/*
 * Checks that the secure store keeps values across reloads, seals them on disk and recovers from a
 * damaged file. Set and Remove change what a later Reload finds, so the tests reload before
 * reading to prove that the value came from disk. The key comes from a file beside the data unless
 * one is given at run time. Key and directory are shared by the process, so the fixture sets both
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/device/SecureStore.h"
#include "engine/log/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SecureStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("gf-secure-" + std::to_string(std::random_device{}()));
        SecureStore::SetKey({});
        SecureStore::SetDirectory(dir_);
        Log::ResetCounts();
    }
    void TearDown() override {
        SecureStore::SetKey({});
        // Points the store away from the test folder before that folder is deleted.
        SecureStore::SetDirectory(fs::temp_directory_path() / "gf-secure-unused");
        fs::remove_all(dir_);
    }
    static unsigned Mode(const fs::path& p) {
        // Zeroed first, so if stat fails the mode reads 0 and the comparison with 0600 fails.
        struct stat st{};
        ::stat(p.c_str(), &st);
        return st.st_mode & 0777;
    }
    static std::string ReadAll(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir_;
};

TEST_F(SecureStoreTest, RoundTripsAcrossReloadsWithPrivateFiles) {
    ASSERT_TRUE(SecureStore::Set("session_token", "tok-3f9a-secret"));
    ASSERT_TRUE(SecureStore::Set("password", "Hunter2!"));
    // Drops what is in memory, so the reads below have to open the sealed file.
    SecureStore::Reload();
    EXPECT_EQ(SecureStore::Get("session_token"), "tok-3f9a-secret");
    EXPECT_EQ(SecureStore::Get("password"), "Hunter2!");
    EXPECT_FALSE(SecureStore::Get("missing"));

    EXPECT_EQ(Mode(dir_ / "secrets.bin"), 0600u);
    EXPECT_EQ(Mode(dir_ / "secrets.key"), 0600u);
    const std::string sealed = ReadAll(dir_ / "secrets.bin");
    EXPECT_EQ(sealed.find("tok-3f9a-secret"), std::string::npos);
    EXPECT_EQ(sealed.find("Hunter2!"), std::string::npos);
    // The names are sealed as well as the values.
    EXPECT_EQ(sealed.find("session_token"), std::string::npos);
}

TEST_F(SecureStoreTest, RemoveAndClear) {
    SecureStore::Set("a", "1");
    SecureStore::Set("b", "2");
    EXPECT_TRUE(SecureStore::Remove("a"));
    // Removing a name that was not stored counts as success.
    EXPECT_TRUE(SecureStore::Remove("never-there"));
    SecureStore::Reload();
    EXPECT_FALSE(SecureStore::Has("a"));
    EXPECT_TRUE(SecureStore::Has("b"));
    SecureStore::Clear();
    SecureStore::Reload();
    EXPECT_FALSE(SecureStore::Has("b"));
}

TEST_F(SecureStoreTest, TamperedFileIsMovedAsideAndAFreshStoreStarts) {
    SecureStore::Set("token", "abc");
    {
        // Flip bits of one sealed byte (a fixed value would leave it as it was 1 time in 256).
        std::fstream f(dir_ / "secrets.bin", std::ios::in | std::ios::out | std::ios::binary);
        f.seekg(20);
        const int byte = f.get();
        // Makes sure the file really has a byte at offset 20; past the end there would be nothing
        // to flip.
        ASSERT_NE(byte, EOF);
        // Reading moved the position on by one, so go back to overwrite the same byte. A file
        // stream also needs a seek between a read and a write.
        f.seekp(20);
        // XOR with a value other than zero changes any byte: 0x00 becomes 0x55 and 0x55 becomes
        // 0x00. The block ends here to close the stream, so the change is on disk before Reload.
        f.put(static_cast<char>(byte ^ 0x55));
    }
    Log::SetConsoleEnabled(false);
    SecureStore::Reload();
    EXPECT_FALSE(SecureStore::Get("token"));
    Log::SetConsoleEnabled(true);
    EXPECT_GE(Log::ErrorCount(), 1);
    // The error text must not carry the stored value.
    EXPECT_EQ(Log::LastError().find("abc"), std::string::npos);
    // Looks for a file whose name starts with the prefix, since the rest of the name is not fixed;
    // rfind with position 0 matches at the start alone.
    bool aside = false;
    for (const auto& e : fs::directory_iterator(dir_))
        aside |= e.path().filename().string().rfind("secrets.bin.corrupt-", 0) == 0;
    EXPECT_TRUE(aside);
    EXPECT_TRUE(SecureStore::Set("token", "new"));
    SecureStore::Reload();
    EXPECT_EQ(SecureStore::Get("token"), "new");
}

TEST_F(SecureStoreTest, ARunTimeKeyReplacesTheKeyFile) {
    SecureStore::SetKey(std::vector<uint8_t>(32, 7));
    SecureStore::Set("k", "v");
    // No key file may appear when the key was supplied by the caller.
    EXPECT_FALSE(fs::exists(dir_ / "secrets.key"));
    // The run-time key outlasts a reload, otherwise the value could not be opened again.
    SecureStore::Reload();
    EXPECT_EQ(SecureStore::Get("k"), "v");
}

}  // namespace
