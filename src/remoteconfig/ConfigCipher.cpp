/*
 * Turns configuration text into cipher text and back, in memory and in one pass. Encrypt and
 * Decrypt both go through Run, which checks the two build settings, drives OpenSSL and reports a
 * cipher failure as std::runtime_error. Decrypt then tests the result as text before handing it
 * on. No state is kept between calls, and the build stops if either setting is absent.
 */
#include "remoteconfig/ConfigCipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#ifndef SORVELO_CONFIG_KEY
#error "SORVELO_CONFIG_KEY must be set by the build"
#endif
#ifndef SORVELO_CONFIG_IV
#error "SORVELO_CONFIG_IV must be set by the build"
#endif

namespace Nivra {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string Run(std::string_view input, bool encrypt) {
    // Must come first: OpenSSL reads 16 bytes from both pointers below without being told a
    // length, so a shorter setting would be read past its end.
    if (!ConfigCipher::HasValidKey())
        throw std::runtime_error("The configuration cipher key and IV must be 16 letters or digits");
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) throw std::runtime_error("No cipher context");
    const auto* key = reinterpret_cast<const unsigned char*>(ConfigCipher::Key().data());
    const auto* iv = reinterpret_cast<const unsigned char*>(ConfigCipher::Iv().data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key, iv, encrypt ? 1 : 0) != 1)
        throw std::runtime_error("Cipher set-up failed");
    // OpenSSL takes the length as an int; the margin of 32 also keeps the output size within that
    // range.
    if (input.size() > static_cast<size_t>(INT32_MAX) - 32) throw std::runtime_error("Text too long to cipher");
    // Padding adds 1 to 16 bytes, so 5 bytes become 16 and 16 become 32; the extra 32 cover that.
    std::string out(input.size() + 32, '\0');
    int written = 0;
    int last = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), dst, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        throw std::runtime_error(encrypt ? "Encrypting failed" : "Decrypting failed");
    // Writes the padded last block when encrypting, and checks and strips the padding when
    // decrypting. It must continue at dst + written, behind what the update produced.
    if (EVP_CipherFinal_ex(ctx.get(), dst + written, &last) != 1)
        throw std::runtime_error(encrypt ? "Encrypting failed" : "Padding is invalid and cannot be removed");
    out.resize(static_cast<size_t>(written + last));
    return out;
}

// A flipped bit garbles a whole block of the plain text, which then is
// almost never valid UTF-8: such a text is refused rather than parsed.
bool IsCleanUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // A zero byte is valid UTF-8 but is refused here as a sign of garbled text.
        if (c == 0) return false;
        // The lead byte gives the sequence length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte such as 0x80 matches no case and gives 0.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        if (n == 2 && c < 0xC2) return false;  // overlong
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace

std::string_view ConfigCipher::Key() { return SORVELO_CONFIG_KEY; }
std::string_view ConfigCipher::Iv() { return SORVELO_CONFIG_IV; }

bool ConfigCipher::IsValidKey(std::string_view key) {
    if (key.size() != kKeyLength) return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

bool ConfigCipher::HasValidKey() { return IsValidKey(Key()) && IsValidKey(Iv()); }

std::string ConfigCipher::Encrypt(std::string_view plain) {
    if (plain.substr(0, kBom.size()) == kBom) plain.remove_prefix(kBom.size());
    return Run(plain, true);
}

std::string ConfigCipher::Decrypt(std::string_view data) {
    std::string text = Run(data, false);
    // A wrong key can yield valid padding by chance, so the text check is a second barrier.
    if (!IsCleanUtf8(text)) throw std::runtime_error("The decrypted configuration is not UTF-8 text");
    if (std::string_view(text).substr(0, kBom.size()) == kBom) text.erase(0, kBom.size());
    return text;
}

}  // namespace Nivra
