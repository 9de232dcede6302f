/*
 * Checks the MD5 helpers and the stored form of a credential against fixed vectors and against
 * OpenSSL as an independent second implementation. The digest tests vary the length of text and
 * key around the block size of 64 bytes, where padding and key handling change. The credential
 * test goes the other way round: it takes an encrypted message apart by hand and decrypts it with
 * OpenSSL's own ciphers.
 */
#include "framework/utils/MD5.h"
#include "platform/data/Base64.h"
#include "platform/data/Credential.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace corvane {
namespace {

// The pointer is good only while the text lives and is not changed.
const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

TEST(Md5, MatchesTheRfcVectors) {
    EXPECT_EQ(MD5::encrypt(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5::encrypt("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_TRUE(MD5::md5_vm_test());
    EXPECT_EQ(MD5::hex_hmac_md5(std::string(16, '\x0B'), "Hi There"), "9294727a3638bb1c13f48ef8158bfc9d");
    EXPECT_EQ(MD5::hex_hmac_md5("Jefe", "what do ya want for nothing?"), "750c783e6ab0b503eaa86e310a5db738");
    EXPECT_EQ(MD5::hex_hmac_md5(std::string(80, '\xAA'), "Test Using Larger Than Block-Size Key - Hash Key First"),
              "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd");
}

TEST(Md5, AgreesWithOpensslAcrossBlockBoundaries) {
    // The lengths 0 to 199 pass the points where padding needs one more block. A text of 55 bytes,
    // the 0x80 byte and the 8 bytes of length fill exactly 64, while 56 bytes spill over.
    for (std::string text; text.size() < 200; text += static_cast<char>(text.size() * 37)) {
        unsigned char digest[16];
        EVP_Digest(text.data(), text.size(), digest, nullptr, EVP_md5(), nullptr);
        ASSERT_EQ(MD5::rstr_md5(text), std::string(digest, digest + 16)) << text.size();
    }
}

// A key of more than one block is digested first; one of exactly a block is used as it is.
TEST(Md5, HmacAgreesWithOpensslAroundTheBlockSize) {
    for (const std::size_t keySize : {0, 1, 63, 64, 65, 130}) {
        const std::string key(keySize, '\x5A');
        const std::string data = "what do ya want for nothing?";
        unsigned char mac[16];
        std::size_t size = 0;
        ASSERT_TRUE(EVP_Q_mac(nullptr, "HMAC", nullptr, "MD5", nullptr, key.data(), key.size(), bytesOf(data),
                              data.size(), mac, sizeof mac, &size));
        EXPECT_EQ(MD5::rstr_hmac_md5(key, data), std::string(mac, mac + size)) << keySize;
    }
}

TEST(Md5, OutputForms) {
    EXPECT_EQ(MD5::b64_md5("abc"), "kAFQmDzST7DWlj99KOF/cg");
    // The digest is converted as one large number, so leading zeros vanish: this one begins with
    // 0c in hex and comes out with 31 digits instead of 32.
    EXPECT_EQ(MD5::any_md5("a", "0123456789abcdef"), "cc175b9c0f1b6a831c399e269772661");
    // Zero still gives one digit, the first of the alphabet.
    EXPECT_EQ(MD5::rstr2any(std::string(16, 0), "xy"), "x");
    // An alphabet of one character cannot write a number, and the result is empty.
    EXPECT_EQ(MD5::any_md5("a", "x"), "");

    // These settings are static and shared by all callers, so they are put back at the end;
    // otherwise later tests would get upper case and padding.
    MD5::hexcase = MD5::HEX_FORMAT_UPPERCASE;
    MD5::b64pad = MD5::BASE64_PAD_CHARACTER_RFC_COMPLIANCE;
    EXPECT_EQ(MD5::hex_md5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(MD5::b64_md5("abc"), "kAFQmDzST7DWlj99KOF/cg==");
    MD5::hexcase = MD5::HEX_FORMAT_LOWERCASE;
    MD5::b64pad.clear();
}

TEST(Md5, TextToBytes) {
    // The last character takes two UTF-16 units, which must be joined into one sequence of four
    // bytes.
    EXPECT_EQ(MD5::str2rstr_utf8(u"aé€😀"), "aé€😀");
    // Half a surrogate pair is not dropped but written as three bytes by itself.
    EXPECT_EQ(MD5::str2rstr_utf8(std::u16string(1, 0xD83D)), "\xED\xA0\xBD");
    EXPECT_EQ(MD5::str2rstr_utf16le(u"€"), "\xAC\x20");
    EXPECT_EQ(MD5::str2rstr_utf16be(u"€"), "\x20\xAC");
}

// Encrypts its own copy of the bytes in place and leaves out the final step, so no padding block
// is added. In counter mode the same call also decrypts, because both directions combine the bytes
// with the same key stream. ECB is used here for exactly one block of 16 and does not read the
// counter.
std::string applyCipher(const EVP_CIPHER* cipher, const std::string& key, const std::string& counter,
                        std::string bytes) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int size = static_cast<int>(bytes.size());
    EVP_EncryptInit_ex(context, cipher, nullptr, bytesOf(key), bytesOf(counter));
    EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(bytes.data()), &size, bytesOf(bytes), size);
    EVP_CIPHER_CTX_free(context);
    return bytes;
}

TEST(CredentialForm, IsReadByOpensslsOwnCounterMode) {
    std::string phrase = "qzrapeck731";
    const std::string text = "a password that is longer than two blocks of the cipher";
    const std::string message = base64::decode(credential::encrypt(text, phrase, 1700000000300));

    // The phrase is filled up with zero bytes to a key of 32. That key encrypts its own first 16
    // bytes, and the result, written twice, is the real key. This has to follow the encrypt call,
    // which expects the phrase as it was.
    phrase.resize(32);
    const std::string half = applyCipher(EVP_aes_256_ecb(), phrase, "", phrase.substr(0, 16));
    // The first 8 bytes of the message are the start of the counter block; the other 8 count
    // blocks from zero. The text of 55 bytes spans four blocks, so the counting is tested too.
    const std::string counter = message.substr(0, 8) + std::string(8, 0);
    EXPECT_EQ(applyCipher(EVP_aes_256_ctr(), half + half, counter, message.substr(8)), text);
}

} // namespace
} // namespace corvane
