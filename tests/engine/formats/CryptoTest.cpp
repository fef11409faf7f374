/*
 * Checks the Base64, AES and hashing helpers from the outside, by comparing their output with
 * known vectors, by round trips and by feeding them bad input. Calls that can fail return a result
 * that is tested with ok() and then dereferenced, so a bad key or damaged data must show up as an
 * error value. The AES cases share the constant keys and IV declared first, and nothing in them
 * changes those constants, so the tests can run in any order. Where output is random, as with IVs,
 * nonces and UUIDs, the checks look at size, layout and difference instead of exact bytes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/formats/Aes.h"
#include "engine/formats/Base64.h"
#include "engine/formats/Crypto.h"

namespace engine {
namespace {

// The key length in bytes selects the cipher: 32 characters give AES-256, and the 16 of kKey16
// give AES-128.
const Bytes kKey32 = ToBytes("0123456789abcdef0123456789abcdef");
const Bytes kKey16 = ToBytes("0123456789abcdef");
const Bytes kOtherKey32 = ToBytes("fedcba9876543210fedcba9876543210");
// Sixteen bytes, one AES block, which is the length CBC needs for its IV.
const Bytes kIv = ToBytes("iviviviviviviviv");

TEST(Base64Test, EncodesAndDecodesStandardVectors) {
    struct C {
        const char* plain;
        const char* encoded;
    };
    // The seven cases walk through the padding cycle: one leftover byte ends in "==", two end in
    // "=", and three fill the group, so "f" gives "Zg==" and "foo" gives "Zm9v".
    const C cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
                       {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const C& c : cases) {
        EXPECT_EQ(Base64Encode(std::string_view(c.plain)), c.encoded);
        auto back = Base64DecodeText(c.encoded);
        ASSERT_TRUE(back.ok()) << c.encoded;
        EXPECT_EQ(*back, c.plain);
    }
    const Bytes binary{0x00, 0xFF, 0xFE, 0x80, 0x7F};
    // Zero and bytes above 0x7F must survive, so the decoder cannot treat its data as a terminated
    // or ASCII string.
    EXPECT_EQ(*Base64Decode(Base64Encode(binary)), binary);
    EXPECT_EQ(*Base64DecodeText("Zm9v\r\nYmFy"), "foobar");  // line breaks are skipped
}

TEST(Base64Test, RejectsMalformedText) {
    // Covers a missing pad, a surplus pad, padding in the wrong place, a foreign character, and
    // two padded texts joined together, which must not decode as one.
    for (const char* bad : {"Zm9", "Zm9v=", "Z===", "Zm=v", "Zm9v!A==", "====", "Zg==Zg=="})
        EXPECT_FALSE(Base64Decode(bad).ok()) << bad;
}

TEST(AesTest, RoundTripsEveryMode) {
    // The lengths sit around the 16-byte block: empty, partial, exactly one block, and many blocks
    // with a partial tail (1000 = 62 * 16 + 8).
    for (const std::string& plain : {std::string(), std::string("a"), std::string(16, 'x'), std::string(1000, 'q')}) {
        const Bytes p = ToBytes(plain);
        auto ecb = Aes::EncryptEcb(kKey32, p);
        ASSERT_TRUE(ecb.ok());
        EXPECT_EQ(ecb->size() % 16, 0u);
        EXPECT_EQ(*Aes::DecryptEcb(kKey32, *ecb), p);

        auto cbc = Aes::EncryptCbc(kKey32, p);
        ASSERT_TRUE(cbc.ok());
        EXPECT_EQ(*Aes::DecryptCbc(kKey32, *cbc), p);

        auto gcm = Aes::EncryptGcm(kKey32, p, AsBytes("header"));
        ASSERT_TRUE(gcm.ok());
        // GCM does not pad, so the sealed size is the plain size plus the fixed nonce and tag,
        // even for empty text.
        EXPECT_EQ(gcm->size(), p.size() + Aes::kGcmNonceSize + Aes::kGcmTagSize);
        EXPECT_EQ(*Aes::DecryptGcm(kKey32, *gcm, AsBytes("header")), p);
    }
    // AES-128 by key length for the block modes.
    EXPECT_EQ(ToText(*Aes::DecryptCbc(kKey16, *Aes::EncryptCbc(kKey16, AsBytes("short key")))), "short key");
}

TEST(AesTest, MatchesKnownVector) {
    // FIPS-197 appendix C.3 (AES-256, one block), plus a full block of PKCS7 padding.
    const Bytes key = *Crypto::FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const Bytes plain = *Crypto::FromHex("00112233445566778899aabbccddeeff");
    auto cipher = Aes::EncryptEcb(key, plain);
    ASSERT_TRUE(cipher.ok());
    ASSERT_EQ(cipher->size(), 32u);
    // The plain text fills one block, so padding adds a second. Only the first 16 bytes are
    // comparable with the published value.
    EXPECT_EQ(Crypto::ToHex(ByteView(*cipher).first(16)), "8ea2b7ca516745bfeafc49904b496089");
}

TEST(AesTest, FreshIvAndNonceEveryTime) {
    const Bytes p = ToBytes("same text");
    // Same key and same text must still give different output, since a repeated IV or nonce would
    // reveal equal messages and, in GCM, break the protection of the key stream.
    EXPECT_NE(*Aes::EncryptCbc(kKey32, p), *Aes::EncryptCbc(kKey32, p));
    EXPECT_NE(*Aes::EncryptGcm(kKey32, p), *Aes::EncryptGcm(kKey32, p));
    // ECB is deterministic, which is exactly why it is kept for old data only.
    EXPECT_EQ(*Aes::EncryptEcb(kKey32, p), *Aes::EncryptEcb(kKey32, p));
}

TEST(AesTest, WrongKeyAndCorruptInputAreErrors) {
    const Bytes p = ToBytes("the player's saved progress");
    const Bytes ecb = *Aes::EncryptEcb(kKey32, p);
    // The fixed IV makes this cipher text the same on each run, and ECB is repeatable by nature,
    // so the wrong-key checks below have a stable outcome.
    const Bytes cbc = *Aes::EncryptCbcWithIv(kKey32, kIv, p);
    const Bytes gcm = *Aes::EncryptGcm(kKey32, p);

    // The block modes carry no tag, so a wrong key is noticed through the padding, whereas GCM
    // verifies its tag over the data and the header.
    EXPECT_FALSE(Aes::DecryptEcb(kOtherKey32, ecb).ok());
    EXPECT_FALSE(Aes::DecryptCbcWithIv(kOtherKey32, kIv, cbc).ok());
    EXPECT_FALSE(Aes::DecryptGcm(kOtherKey32, gcm).ok());
    EXPECT_FALSE(Aes::DecryptGcm(kKey32, gcm, AsBytes("other header")).ok());

    Bytes flipped = gcm;
    // A single changed bit has to fail the tag check, so no altered text is returned.
    flipped[Aes::kGcmNonceSize + 2] ^= 0x01;
    EXPECT_FALSE(Aes::DecryptGcm(kKey32, flipped).ok());

    // The 27-byte text pads to 32 bytes; dropping one leaves 31, which is no whole number of
    // blocks.
    const Bytes truncated(ecb.begin(), ecb.end() - 1);
    EXPECT_FALSE(Aes::DecryptEcb(kKey32, truncated).ok());
    EXPECT_FALSE(Aes::DecryptEcb(kKey32, Bytes{}).ok());
    EXPECT_FALSE(Aes::DecryptCbc(kKey32, Bytes(16, 0)).ok());    // IV only
    EXPECT_FALSE(Aes::DecryptGcm(kKey32, Bytes(27, 0)).ok());    // shorter than nonce + tag

    // Lengths next to the accepted 16 and 32 must be refused, not padded or cut to fit.
    for (std::size_t bad : {0u, 15u, 31u, 33u}) {
        const Bytes key(bad, 7);
        EXPECT_FALSE(Aes::EncryptEcb(key, p).ok()) << bad;
        EXPECT_FALSE(Aes::EncryptCbc(key, p).ok()) << bad;
        EXPECT_FALSE(Aes::EncryptGcm(key, p).ok()) << bad;
    }
    EXPECT_FALSE(Aes::EncryptGcm(kKey16, p).ok());  // GCM is AES-256 only
    EXPECT_FALSE(Aes::EncryptCbcWithIv(kKey32, Bytes(8, 0), p).ok());

    auto result = Aes::DecryptEcb(kOtherKey32, ecb);
    EXPECT_FALSE(result.error().empty());
}

TEST(AesTest, Base64TextForms) {
    auto sealed = Aes::EncryptEcbToBase64(kKey32, "hello");
    ASSERT_TRUE(sealed.ok());
    EXPECT_EQ(*Aes::DecryptEcbFromBase64(kKey32, *sealed), "hello");
    auto cbc = Aes::EncryptCbcToBase64(kKey32, "héllo");
    EXPECT_EQ(*Aes::DecryptCbcFromBase64(kKey32, *cbc), "héllo");
    EXPECT_FALSE(Aes::DecryptEcbFromBase64(kKey32, "not base64!").ok());
    EXPECT_FALSE(Aes::DecryptCbcFromBase64(kKey32, "").ok());
}

TEST(CryptoTest, DigestsMatchKnownVectors) {
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha256(std::string_view())),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // RFC 4231 test case 2.
    EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // A default string_view has a null data pointer, so the HMAC has to cope with a null key and
    // message of length zero.
    EXPECT_EQ(Crypto::HmacSha256(std::string_view(), std::string_view()).size(), 32u);
}

TEST(CryptoTest, RandomBytesUuidsAndHex) {
    auto a = Crypto::RandomBytes(32), b = Crypto::RandomBytes(32);
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_EQ(a->size(), 32u);
    EXPECT_NE(*a, *b);
    EXPECT_TRUE(Crypto::RandomBytes(0)->empty());

    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        // Text form is 8-4-4-4-12. Index 14 opens the third group and holds the version, 4; index
        // 19 opens the fourth, whose top bits 10 leave just 8, 9, a or b.
        const std::string id = Crypto::NewUuid();
        ASSERT_EQ(id.size(), 36u);
        EXPECT_EQ(id[8], '-');
        EXPECT_EQ(id[14], '4');
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos);
        ids.insert(id);
    }
    // The set drops duplicates, so a size of 50 means that no identifier came up twice.
    EXPECT_EQ(ids.size(), 50u);
    EXPECT_EQ(Crypto::NewUuidCompact().size(), 32u);

    // Hex digits are read in either case. An odd digit count or a character outside the hex range
    // is an error.
    EXPECT_EQ(*Crypto::FromHex("00fF10"), (Bytes{0x00, 0xFF, 0x10}));
    EXPECT_FALSE(Crypto::FromHex("abc").ok());
    EXPECT_FALSE(Crypto::FromHex("zz").ok());
    EXPECT_TRUE(Crypto::Equal(ToBytes("mac"), ToBytes("mac")));
    EXPECT_FALSE(Crypto::Equal(ToBytes("mac"), ToBytes("mad")));
    // A common prefix is not enough; differing lengths compare as unequal.
    EXPECT_FALSE(Crypto::Equal(ToBytes("mac"), ToBytes("ma")));
}

}  // namespace
}  // namespace engine
