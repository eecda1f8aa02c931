#include "host/Credentials.h"

#include <openssl/evp.h>

#include <memory>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "host/Keyring.h"
#include "host/Secrets.h"

namespace host::credentials {
namespace {

using engine::Json;
namespace files = engine::files;

// A sealed text is the nonce, the tag and the cipher text of AES-256-GCM, in hexadecimal.
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

std::string keyPath() {
    return files::writablePath() + "credentials.key";
}
std::string storePath() {
    return files::writablePath() + "credentials";
}

std::optional<std::string> readKey() {
    auto key = files::read(keyPath());
    return key && key->size() == kKeySize ? key : std::nullopt;
}

std::optional<std::string> readOrCreateKey() {
    if (auto key = readKey()) return key;
    std::string key = secureRandomBytes(kKeySize);
    if (key.empty() || !files::write(keyPath(), key, files::Access::OwnerOnly)) return std::nullopt;
    return key;
}

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Turns `text` in place. Encrypting writes `tag`; decrypting fails unless it fits.
bool crypt(Direction direction, std::string& key, std::string& nonce, std::string& tag, std::string& text) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    auto* context = owner.get();
    const bool encrypting = direction == Direction::Encrypt;
    int length = 0;
    return context && EVP_CipherInit(context, EVP_aes_256_gcm(), bytesOf(key), bytesOf(nonce), encrypting) == 1 &&
           EVP_CipherUpdate(context, bytesOf(text), &length, bytesOf(text), static_cast<int>(text.size())) == 1 &&
           (encrypting || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
           EVP_CipherFinal_ex(context, bytesOf(text) + length, &length) == 1 &&
           (!encrypting || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
}

Json load() {
    const auto sealed = files::read(storePath());
    if (!sealed) return {};
    const auto text = unseal(*sealed);
    if (!text) engine::log("The credential store is damaged; saved passwords are forgotten.");
    return Json::parse(text.value_or("")).value_or(Json());
}

bool save(const Json& store) {
    const std::string sealed = seal(store.dump());
    return !sealed.empty() && files::write(storePath(), sealed, files::Access::OwnerOnly);
}

std::string getFromFile(std::string_view name) {
    return load()[name].asString();
}

void eraseFromFile(std::string_view name) {
    Json store = load();
    if (!store.has(name)) return;
    store.erase(name);
    save(store);
}

/// The keyring where the desktop has one; said once where it has none.
bool usesKeyring() {
    const bool available = keyring::isAvailable();
    static bool told = false;
    if (!available && !std::exchange(told, true)) {
        engine::log("No keyring runs on this desktop, so saved passwords are kept in an encrypted file in {}",
                    files::writablePath());
    }
    return available;
}

}  // namespace

std::string get(std::string_view name) {
    if (!usesKeyring()) return getFromFile(name);
    // The file is written only while no keyring runs, and a save to the keyring empties it, so what it holds is newer
    // than what the keyring holds: it is moved over, unless the keyring cannot take it.
    if (std::string secret = getFromFile(name); !secret.empty()) {
        if (keyring::set(name, secret)) eraseFromFile(name);
        return secret;
    }
    return keyring::get(name).value_or("");
}

bool set(std::string_view name, std::string_view secret) {
    if (!usesKeyring()) return save(load().set(name, secret));
    // A keyring that refuses (locked, or gone) leaves the earlier password where it was.
    if (!keyring::set(name, secret)) return false;
    eraseFromFile(name);
    return true;
}

void erase(std::string_view name) {
    if (usesKeyring()) keyring::erase(name);
    eraseFromFile(name);
}

std::string seal(std::string_view secret) {
    auto key = readOrCreateKey();
    std::string nonce = secureRandomBytes(kNonceSize);
    std::string tag(kTagSize, '\0');
    std::string text(secret);
    if (!key || nonce.empty() || !crypt(Direction::Encrypt, *key, nonce, tag, text)) return {};
    return toHex(nonce + tag + text);
}

std::optional<std::string> unseal(std::string_view sealed) {
    auto key = readKey();
    const auto bytes = fromHex(sealed);
    if (!key || !bytes || bytes->size() < kNonceSize + kTagSize) return std::nullopt;
    std::string nonce = bytes->substr(0, kNonceSize);
    std::string tag = bytes->substr(kNonceSize, kTagSize);
    std::string text = bytes->substr(kNonceSize + kTagSize);
    if (!crypt(Direction::Decrypt, *key, nonce, tag, text)) return std::nullopt;
    return text;
}

}  // namespace host::credentials
