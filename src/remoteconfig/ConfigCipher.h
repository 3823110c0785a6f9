#pragma once
// The cipher of the configuration cache and of the studio's ".bin" files:
// AES-128 in CBC mode with PKCS#7 padding, the file holding the cipher text
// only. Key and initialisation vector are build settings (16 ASCII letters
// or digits each, SORVELO_CONFIG_KEY and SORVELO_CONFIG_IV) that must match
// the studio's files and the caches already written.
#include <string>
#include <string_view>

namespace Nivra {

class ConfigCipher {
public:
    static constexpr size_t kKeyLength = 16;

    // The UTF-8 text, encrypted. Throws std::runtime_error on a cipher failure.
    static std::string Encrypt(std::string_view plain);
    // The plain text, a leading UTF-8 byte-order mark dropped. Throws
    // std::runtime_error for a wrong key, bad padding or a truncated text.
    static std::string Decrypt(std::string_view data);

    // The build's settings; both must be 16 letters or digits.
    static std::string_view Key();
    static std::string_view Iv();
    static bool HasValidKey();
    static bool IsValidKey(std::string_view key);
};

}  // namespace Nivra
